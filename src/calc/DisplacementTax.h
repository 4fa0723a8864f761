#pragma once

#include "TaxText.h"
#include "VehicleLists.h"

namespace zorvik {

// § 9 (1) Nr. 2 a KraftStG, for a car first registered before July 2009: a rate per started
// 100 ccm by fuel and emission class. `emissionNorm` is the index of the emission norm list; an
// index outside the list counts as its nearest entry.
RuleAmount displacementTax(FuelType fuel, int emissionNorm, int ccm, const QLocale& locale);

} // namespace zorvik
