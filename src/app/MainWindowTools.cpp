// The unit converter and the about box.
#include "MainWindow.h"

#include "AboutBox.h"
#include "ProgramVersion.h"
#include "UnitConverterWindow.h"

#include <QAction>
#include <QLabel>

namespace zorvik {

void MainWindow::connectToolHandlers()
{
    connect(Umrechnen1, &QAction::triggered, this, &MainWindow::Umrechner1Click);
    connect(ber1, &QAction::triggered, this, &MainWindow::ber1Click);
}

void MainWindow::Umrechner1Click()
{
    if (UnitConverterWindow* umrech = m_windows.umrech.get())
        umrech->exec();
}

void MainWindow::ber1Click()
{
    AboutBox* about = m_windows.about.get();
    if (!about)
        return;
    // Read afresh at every opening: the box shows the version of the file that is running.
    about->LabelVersion->setText(GetProgramVersion());
    about->exec();
}

} // namespace zorvik
