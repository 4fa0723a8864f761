#include "AboutBox.h"
#include "BuildSettings.h"
#include "EmissionSummaryWindow.h"
#include "ErrorHandlingApplication.h"
#include "GermanQtTranslations.h"
#include "MainWindow.h"
#include "PaintingThreads.h"
#include "PrintModuleDialog.h"
#include "ProgramLook.h"
#include "UnitConverterWindow.h"
#include "UpdateDialog.h"
#include "UpdateServicesLoader.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include <memory>
#include <utility>

namespace {

template <typename Window> zorvik::CompanionWindow<Window> madeOnFirstUse(QWidget* owner)
{
    return zorvik::CompanionWindow<Window>([owner] { return new Window(owner); });
}

// Its services come from the update module, found and loaded now; without them there is no dialog,
// and the user is told why.
zorvik::update::UpdateDialog* makeUpdateDialog(zorvik::MainWindow* owner)
{
    zorvik::Expected<std::shared_ptr<zorvik::update::UpdateServices>> services =
        zorvik::update::loadUpdateServices(owner->companion(zorvik::Companion::UpdateModule));
    if (!services) {
        zorvik::showUserError(services.error());
        return nullptr;
    }
    auto* update = new zorvik::update::UpdateDialog(std::move(services).value(), owner);
    // A started setup replaces the program: it ends at once, without the main window's close
    // handler (QCoreApplication::quit would close the windows first).
    QObject::connect(update, &zorvik::update::UpdateDialog::setupStarted, qApp,
                     [] { QCoreApplication::exit(0); });
    // So does the new version once started after its package was installed.
    QObject::connect(update, &zorvik::update::UpdateDialog::newVersionStarted, qApp,
                     [] { QCoreApplication::exit(0); });
    return update;
}

} // namespace

int main(int argc, char** argv)
{
    zorvik::declineDesktopLook();
    zorvik::ErrorHandlingApplication app(argc, argv);
    zorvik::applyProgramLook();
    zorvik::limitPaintingThreads();
    // The desktop matches the windows to the menu entry of that name (on X11 by the window class,
    // which is the program's name, as the entry's StartupWMClass says).
    QGuiApplication::setDesktopFileName(QString::fromLatin1(zorvik::build::kAppId));

    // The other windows are made on first use and reused until the program ends.
    zorvik::MainWindow mainWindow;
    mainWindow.attachWindows({madeOnFirstUse<zorvik::AboutBox>(&mainWindow),
                              madeOnFirstUse<zorvik::convert::UnitConverterWindow>(&mainWindow),
                              madeOnFirstUse<zorvik::EmissionSummaryWindow>(&mainWindow),
                              zorvik::CompanionWindow<zorvik::update::UpdateDialog>(
                                  [&mainWindow] { return makeUpdateDialog(&mainWindow); })});
    zorvik::PrintModuleDialog printDialog(
        [&mainWindow] { return mainWindow.companion(zorvik::Companion::PrintModule); });
    zorvik::PrintDialogs::setHandler(&printDialog);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = mainWindow.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        mainWindow.move(frame.topLeft());
    }
    // Qt's German texts serve its own dialogs and menus, none of which the first window shows;
    // loading them, and the language change they send to every widget, would delay it.
    QObject::connect(
        &mainWindow, &zorvik::MainWindow::firstPainted, &app,
        [&app] { zorvik::installGermanQtTranslations(app); }, Qt::SingleShotConnection);
    mainWindow.show();
    return app.exec();
}
