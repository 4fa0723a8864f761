// The unit converter and the about box.
#include "TFormRechner.h"

#include "TFormUmrech.h"

#include <QAction>

namespace zorvik
{

void TFormRechner::connectToolHandlers()
{
    connect(Umrechnen1, &QAction::triggered, this, &TFormRechner::Umrechner1Click);
}

void TFormRechner::Umrechner1Click()
{
    if (m_windows.umrech)
        m_windows.umrech->exec();
}

} // namespace zorvik
