#include "ErrorHandlingApplication.h"
#include "TFormMess.h"
#include "TFormRechner.h"

#include <QFont>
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

// The window is laid out for Tahoma and Times New Roman; where they are missing, fonts of the same
// proportions stand in rather than whatever the system picks first.
void substituteMissingFonts()
{
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
}

} // namespace

int main(int argc, char** argv)
{
    zorvik::ErrorHandlingApplication app(argc, argv);
    loadGermanQtTranslations(app);
    substituteMissingFonts();

    // Created once, hidden, in this order, and reused until the program ends.
    zorvik::TFormRechner rechner;
    zorvik::TFormMess mess(&rechner);
    rechner.attachWindows({nullptr, nullptr, &mess, nullptr});

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = rechner.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        rechner.move(frame.topLeft());
    }
    rechner.show();
    return app.exec();
}
