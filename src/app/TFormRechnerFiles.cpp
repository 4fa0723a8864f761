// The vehicle data file and the data sheet.
#include "TFormRechner.h"

namespace zorvik {

void TFormRechner::connectFileHandlers()
{
}

} // namespace zorvik
