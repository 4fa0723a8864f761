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
    if (TFormUmrech* umrech = m_windows.umrech.get())
        umrech->exec();
}

void TFormRechner::ber1Click()
{
    TAboutBox* about = m_windows.about.get();
    if (!about)
        return;
    // Read afresh at every opening: the box shows the version of the file that is running.
    about->LabelVersion->setText(GetProgramVersion());
    about->exec();
}

} // namespace zorvik
