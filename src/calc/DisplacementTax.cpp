#include "DisplacementTax.h"

#include <algorithm>

namespace zorvik {

namespace {

// In cents per started 100 ccm for spark ignition (Benzin, Autogas) and diesel. The diesel
// surcharge for cars without particle reduction (§ 9a) ended in March 2011 and is not part of
// these rates.
struct OldRate {
    qint64 sparkIgnition;
    qint64 diesel;
};

OldRate oldRate(int emissionNorm)
{
    switch (std::clamp(emissionNorm, int(Euro1), int(Euro0Other))) {
    case Euro1: // cc: low-emission or conditionally low-emission, level C
        return {1513, 2735};
    case Euro2: // bb: Directive 94/12/EC
        return {736, 1605};
    case Euro0WithoutOzoneBan: // dd: not low-emission, no driving ban at high ozone
        return {2107, 3329};
    case Euro0Other: // ee: none of the above
        return {2536, 3758};
    default: // aa: Euro 3 and later
        return {675, 1544};
    }
}

} // namespace

RuleAmount displacementTax(FuelType fuel, int emissionNorm, int ccm, const QLocale& locale)
{
    const OldRate rates = oldRate(emissionNorm);
    const qint64 rate = fuel == Diesel ? rates.diesel : rates.sparkIgnition;
    const QString perUnit = euros(rate, locale) + QStringLiteral(" je angefangene 100 ccm");
    if (ccm == 0)
        return {0, perUnit, QStringLiteral("Hubraum 0 ccm = ") + euros(0, locale)};
    const qint64 units = startedUnits(ccm, 100);
    const qint64 cents = units * rate;
    return {cents, perUnit,
            times(units, rate, locale) + QStringLiteral(" (Hubraum) = ") + euros(cents, locale)};
}

} // namespace zorvik
