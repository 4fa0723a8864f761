#include "PrintDialogs.h"

namespace zorvik {

namespace {

PrintDialogHandler*& installedHandler()
{
    static PrintDialogHandler* handler = nullptr;
    return handler;
}

} // namespace

Expected<std::unique_ptr<ChosenPrinter>> PrintDialogs::choose(QWidget* parent)
{
    if (PrintDialogHandler* handler = installedHandler())
        return handler->choose(parent);
    return UserError(QStringLiteral("Es gibt keinen Druckdialog."));
}

void PrintDialogs::setHandler(PrintDialogHandler* handler)
{
    installedHandler() = handler;
}

} // namespace zorvik
