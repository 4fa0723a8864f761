// The vehicle tax.
#include "TFormRechner.h"

namespace zorvik {

void TFormRechner::connectTaxHandlers()
{
}

} // namespace zorvik
