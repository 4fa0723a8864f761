// The update notice and the update dialog.
#include "TFormRechner.h"

namespace zorvik {

void TFormRechner::connectUpdateHandlers()
{
}

void TFormRechner::StartUpdateCheck()
{
}

} // namespace zorvik
