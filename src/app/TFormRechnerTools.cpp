// The unit converter and the about box.
#include "TFormRechner.h"

namespace zorvik {

void TFormRechner::connectToolHandlers()
{
}

} // namespace zorvik
