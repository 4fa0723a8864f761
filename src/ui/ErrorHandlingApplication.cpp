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
        showUserError(UserError(QString::fromLocal8Bit(error.what())));
    }
    return false;
}

void showUserError(const UserError& error)
{
    switch (error.box()) {
    case ErrorBox::Error:
        MessageDialogs::showError(error.text());
        return;
    case ErrorBox::Warning:
        MessageDialogs::showWarning(error.text());
        return;
    case ErrorBox::Plain:
        MessageDialogs::showPlain(error.text());
        return;
    case ErrorBox::Application:
        break;
    }
    MessageDialogs::show(
        {MessageIcon::Error, programTitle(), error.text(), MessageButtons::Ok, std::nullopt});
}

} // namespace zorvik
