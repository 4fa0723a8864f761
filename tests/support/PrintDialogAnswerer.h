#pragma once

#include "QtChosenPrinter.h"

#include <functional>

namespace zorvik::testing {

// Stands in for the print dialog while it lives: confirms with a printer set to write a PDF file
// (or cancels when `pdfPath` is empty), after `configure` has made further choices a user could
// make in the dialog.
class PrintDialogAnswerer final : public PrintDialogHandler {
public:
    PrintDialogAnswerer() { PrintDialogs::setHandler(this); }
    ~PrintDialogAnswerer() override { PrintDialogs::setHandler(nullptr); }
    PrintDialogAnswerer(const PrintDialogAnswerer&) = delete;
    PrintDialogAnswerer& operator=(const PrintDialogAnswerer&) = delete;

    Expected<std::unique_ptr<ChosenPrinter>> choose(QWidget*) override
    {
        ++shown;
        if (pdfPath.isEmpty())
            return std::unique_ptr<ChosenPrinter>();
        auto chosen = std::make_unique<QtChosenPrinter>();
        QPrinter& printer = chosen->printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
        if (configure)
            configure(printer);
        return std::unique_ptr<ChosenPrinter>(std::move(chosen));
    }

    int shown = 0;
    QString pdfPath;
    std::function<void(QPrinter&)> configure;
};

} // namespace zorvik::testing
