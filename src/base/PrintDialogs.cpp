#include "PrintDialogs.h"

#include <QPrintDialog>

namespace zorvik {

namespace {

PrintDialogHandler*& installedHandler()
{
    static PrintDialogHandler* handler = nullptr;
    return handler;
}

} // namespace

bool PrintDialogs::choose(QPrinter& printer, QWidget* parent)
{
    if (PrintDialogHandler* handler = installedHandler())
        return handler->choose(printer);
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void PrintDialogs::setHandler(PrintDialogHandler* handler)
{
    installedHandler() = handler;
}

} // namespace zorvik
