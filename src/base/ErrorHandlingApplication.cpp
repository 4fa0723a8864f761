#include "ErrorHandlingApplication.h"

#include "MessageDialogs.h"
#include "UserError.h"

namespace zorvik {

ErrorHandlingApplication::ErrorHandlingApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{}

bool ErrorHandlingApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const UserError& error) {
        reportUnhandledError(error.text());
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
