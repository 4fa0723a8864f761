#pragma once

#include "TaxText.h"
#include "VehicleLists.h"

namespace zorvik {

// § 9 (1) Nr. 2 b and c KraftStG, for a car first registered from July 2009: a base rate per
// started 100 ccm by fuel plus a CO2 part, linear above a threshold that depends on the year of
// first registration up to 2020, in bands from 2021. A displacement of 0 gives no tax at all.
RuleAmount co2Tax(FuelType fuel, int year, int ccm, qint64 co2Milligrams, const QLocale& locale);

} // namespace zorvik
