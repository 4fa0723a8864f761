#pragma once

#include <QStringList>

namespace zorvik {

// The items of the vehicle's lists, exactly as the window shows them; a list's item index is the
// value the calculations use (fuel type 0 = Diesel, emission norm 0 = Euro 1, month 0 = Januar).
const QStringList& monthNames();
const QStringList& fuelTypeNames();
const QStringList& emissionNormNames();

// The captions of the vehicle's fields, as the window labels them and the data sheet prints them.
struct VehicleCaptions {
    QString plate;
    QString registration;
    QString maker;
    QString type;
    QString emissionNorm;
    QString fuelType;
    QString displacement;
    QString mileage;
    QString weight;
    QString consumption;
    QString co2PerYear;
    QString co2PerKm;
    QString tax;
};
const VehicleCaptions& vehicleCaptions();

enum FuelType { Diesel = 0, Benzin = 1, Autogas = 2, Elektro = 3 };

} // namespace zorvik
