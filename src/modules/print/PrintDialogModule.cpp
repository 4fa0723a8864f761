// The print module: Qt Print Support (and CUPS behind it) comes with it, so the program loads them
// only when the user first prints.
#include "QtPrintDialog.h"

#include <QObject>

namespace zorvik {

class PrintDialogModule final : public QObject, public PrintDialogHandler {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZORVIK_PRINT_DIALOG_IID)
    Q_INTERFACES(zorvik::PrintDialogHandler)

public:
    Expected<std::unique_ptr<ChosenPrinter>> choose(QWidget* parent) override
    {
        return m_dialog.choose(parent);
    }

private:
    QtPrintDialog m_dialog;
};

} // namespace zorvik

#include "PrintDialogModule.moc"
