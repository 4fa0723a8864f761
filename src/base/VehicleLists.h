#pragma once

#include <QStringList>

namespace zorvik {

// The items of the vehicle's lists, exactly as the window shows them; a list's item index is the
// value the calculations use (fuel type 0 = Diesel, emission norm 0 = Euro 1, month 0 = Januar).
const QStringList& monthNames();
const QStringList& fuelTypeNames();
const QStringList& emissionNormNames();

enum FuelType { Diesel = 0, Benzin = 1, Autogas = 2, Elektro = 3 };

} // namespace zorvik
