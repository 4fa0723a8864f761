// Showing and closing the main window, its title strip, "Neu" and the field handlers.
#include "MainWindow.h"

#include "Clock.h"
#include "FileLocations.h"
#include "Folders.h"
#include "Shell.h"
#include "UpdateProtocol.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QWindow>

namespace zorvik {

void MainWindow::FormShow()
{
    UpdateTicks = 0;
    CurrentVehicleFile.clear();
    for (QLineEdit* edit : {EditLauf, EditVerbrauch, EditCOtotal, EditCO2})
        edit->clear();

    const QDate today = Clock::today();
    EditJahr->setText(QString::number(today.year()));
    EditMonat->setCurrentIndex(today.month() - 1);
    // The stored month follows what the list shows, so the tax uses the month the user sees.
    RegistrationMonth = today.month();

    formFileLocations();
    StartUpdateCheck();
}

void MainWindow::formFileLocations()
{
    const QFileInfo program(QCoreApplication::applicationFilePath());
    ProgramFolder = QDir(program.absolutePath()).filePath(QString());
    if (!ProgramFolder.endsWith(QLatin1Char('/')))
        ProgramFolder += QLatin1Char('/');
    ProgramFileName = program.fileName();
    UpdateExchangeFilePath = update::exchangeFilePath(ProgramFileName);
    const CompanionFiles companions = companionFiles(ProgramFolder);
    CheckerFile = companions.checkerFile;
    HelpFile = companions.helpStartPage;

    // The data folder is where the file dialogs start; without it, the program's own folder.
    const QString dataFolder = QDir(userDataFolder()).filePath(QStringLiteral("melvast"));
    DataFolder = QDir().mkpath(dataFolder) && QFileInfo(dataFolder).isDir()
                     ? dataFolder + QLatin1Char('/')
                     : ProgramFolder;
}

void MainWindow::FormClose()
{
    if (!UpdateExchangeFilePath.isEmpty())
        QFile::remove(UpdateExchangeFilePath);
}

void MainWindow::Panel1MouseDown(Qt::MouseButton button)
{
    Q_UNUSED(button); // any button moves the window
    QWindow* window = windowHandle();
    // Where the window system cannot move the window itself, the strip drags it by hand.
    m_dragging = !(window && window->startSystemMove());
}

void MainWindow::Image1Click()
{
    PopupMenu->popup(mapToGlobal(QPoint(0, 0)) + QPoint(10, 40));
}

void MainWindow::Image2Click()
{
    close();
}

void MainWindow::Image3Click()
{
    showMinimized();
}

void MainWindow::Inhalt1Click()
{
    Shell::openUrl(QUrl::fromLocalFile(HelpFile));
}

void MainWindow::BitBtn2Click()
{
    close();
}

void MainWindow::ButtonNeuClick()
{
    for (QLineEdit* edit : {EditCOtotal, EditCO2, Edit1, EditKennzeichen})
        edit->clear();
    EditMonat->setCurrentIndex(-1);
    // No month shown, so none is used: the tax calculation asks for a date.
    RegistrationMonth = -1;
    for (QLineEdit* edit :
         {EditJahr, EditHersteller, EditTyp, EditCcm, EditLauf, EditGewicht, EditVerbrauch})
        edit->clear();
}

void MainWindow::EditMonatSelect(int index)
{
    RegistrationMonth = index + 1;
}

void MainWindow::EditCcmEnter()
{
    EditCcm->clear();
}

void MainWindow::EditGewichtEnter()
{
    EditGewicht->clear();
}

} // namespace zorvik
