#include "ErrorHandlingApplication.h"

#include "MessageDialogs.h"

#include <exception>

namespace zorvik {

ErrorHandlingApplication::ErrorHandlingApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{}

bool ErrorHandlingApplication::notify(QObject* receiver, QEvent* event)
{
    // Handlers return their failures as values and show them themselves; this only catches what
    // slipped through (such as a failed allocation), so that the program goes on.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        reportUnhandledError(QString::fromLocal8Bit(error.what()));
    }
    return false;
}

void reportUnhandledError(const QString& text)
{
    MessageDialogs::show(
        {MessageIcon::Error, programTitle(), text, MessageButtons::Ok, std::nullopt});
}

} // namespace zorvik
