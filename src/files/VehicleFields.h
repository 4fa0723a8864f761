#pragma once

#include <QString>

namespace zorvik {

// The texts of one vehicle's input fields as the main window shows them; for a list, the selected
// entry's text (empty when none is selected).
struct VehicleFields {
    QString plate;
    QString month;
    QString year;
    QString maker;
    QString type;
    QString fuelType;
    QString emissionNorm;
    QString consumption;
    QString weight;
    QString mileage;
    QString displacement;
};

// The results the window shows beside the inputs, as texts.
struct VehicleResults {
    QString co2PerYear;
    QString co2PerYearUnit;
    QString co2PerKm;
    QString tax;
};

} // namespace zorvik
