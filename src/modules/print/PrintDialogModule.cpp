// The print module: Qt Print Support (and CUPS behind it) comes with it, so the program loads them
// only when the user first prints. Its entry is Qt's print dialog itself.
#include "QtChosenPrinter.h"

#include <QObject>
#include <QPrintDialog>

namespace zorvik {

class PrintDialogModule final : public QObject, public PrintDialogHandler {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZORVIK_PRINT_MODULE_IID)
    Q_INTERFACES(zorvik::PrintDialogHandler)

public:
    Expected<std::unique_ptr<ChosenPrinter>> choose(QWidget* parent) override
    {
        auto chosen = std::make_unique<QtChosenPrinter>();
        QPrintDialog dialog(&chosen->printer(), parent);
        if (dialog.exec() != QDialog::Accepted)
            return std::unique_ptr<ChosenPrinter>();
        return std::unique_ptr<ChosenPrinter>(std::move(chosen));
    }
};

} // namespace zorvik

#include "PrintDialogModule.moc"
