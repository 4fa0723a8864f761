#pragma once

#include "ElectricExemption.h"
#include "VehicleLists.h"

#include <QLocale>
#include <QString>

#include <optional>
#include <variant>

namespace zorvik {

// One car as the tax calculation sees it: the fields' texts, so that every check of the
// calculation runs here, in its fixed order.
struct VehicleTaxInput {
    int registrationMonth = -1; // 1..12; anything else is no valid month
    QString year;
    QString displacementCcm;
    QString co2GramsPerKm; // decimal with the locale's separator
    FuelType fuelType = Diesel;
    int emissionNorm = 0; // 0..5 = Euro 1..Euro 6; only used before July 2009
    QString weightKg;     // only read for Elektro; blank counts as 0
};

// The first check that failed, in the order the checks run.
enum class VehicleTaxFailure {
    MissingDate,
    InvalidYear,
    MissingDisplacement,
    InvalidDisplacement,
    MissingCo2,
    InvalidCo2,
    InvalidWeight,
};

struct VehicleTax {
    qint64 cents = 0;
    // How the amount came about, in German, e.g. for a tool tip: the rate used, the calculation
    // and, for an electric car, the end of its exemption, one per line.
    QString explanation;
    std::optional<ElectricExemption> exemption; // electric cars only
};

// The annual motor vehicle tax of a passenger car, exact to the cent. Displacement counts in
// started 100 ccm; an electric car's weight counts in started 200 kg, each slice at the rate of
// the weight range it lies in, the sum halved and cut to whole euros. For an electric car the
// amount is the tax once its exemption has ended.
std::variant<VehicleTax, VehicleTaxFailure> computeVehicleTax(const VehicleTaxInput& input,
                                                              const QLocale& locale = QLocale());

// The German message for a failed check.
QString vehicleTaxFailureText(VehicleTaxFailure failure);

// The amount as the result field shows it: cut to whole euros followed by ",-" when the cents are
// left out, otherwise with two decimals and the locale's separator.
QString formatVehicleTax(qint64 cents, bool withoutCents, const QLocale& locale = QLocale());

} // namespace zorvik
