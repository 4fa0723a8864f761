#include "ErrorHandlingApplication.h"
#include "TFormMess.h"
#include "TFormRechner.h"
#include "TFormUpdate.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>

namespace {

// Qt's own dialogs (file, print) speak German like the rest of the program.
void loadGermanQtTranslations(QCoreApplication& app)
{
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

} // namespace

int main(int argc, char** argv)
{
    zorvik::ErrorHandlingApplication app(argc, argv);
    loadGermanQtTranslations(app);

    // Created once, hidden, in this order, and reused until the program ends.
    zorvik::TFormRechner rechner;
    zorvik::TFormMess mess(&rechner);
    zorvik::TFormUpdate update(&rechner);
    rechner.attachWindows({nullptr, nullptr, &mess, &update});
    // A started setup replaces the program: it ends at once, without the main window's close
    // handler (QCoreApplication::quit would close the windows first).
    QObject::connect(&update, &zorvik::TFormUpdate::setupStarted, &app,
                     [] { QCoreApplication::exit(0); });

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = rechner.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        rechner.move(frame.topLeft());
    }
    rechner.show();
    return app.exec();
}
