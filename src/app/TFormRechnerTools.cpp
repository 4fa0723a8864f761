// The unit converter and the about box.
#include "TFormRechner.h"

#include "ProgramVersion.h"
#include "TAboutBox.h"
#include "TFormUmrech.h"

#include <QAction>
#include <QLabel>

namespace zorvik {

void TFormRechner::connectToolHandlers()
{
    connect(Umrechnen1, &QAction::triggered, this, &TFormRechner::Umrechner1Click);
    connect(ber1, &QAction::triggered, this, &TFormRechner::ber1Click);
}

void TFormRechner::Umrechner1Click()
{
    if (m_windows.umrech)
        m_windows.umrech->exec();
}

void TFormRechner::ber1Click()
{
    if (!m_windows.about)
        return;
    // Read afresh at every opening: the box shows the version of the file that is running.
    m_windows.about->LabelVersion->setText(GetProgramVersion());
    m_windows.about->exec();
}

} // namespace zorvik
