#pragma once

#include "PrintDialogs.h"

#include <QPrinter>

#include <functional>

namespace zorvik::testing {

// Stands in for the print dialog while it lives: confirms with the printer set to write a PDF
// file (or cancels when `pdfPath` is empty), after `configure` has made further choices a user
// could make in the dialog.
class PrintDialogAnswerer final : public PrintDialogHandler {
public:
    PrintDialogAnswerer() { PrintDialogs::setHandler(this); }
    ~PrintDialogAnswerer() override { PrintDialogs::setHandler(nullptr); }
    PrintDialogAnswerer(const PrintDialogAnswerer&) = delete;
    PrintDialogAnswerer& operator=(const PrintDialogAnswerer&) = delete;

    bool choose(QPrinter& printer) override
    {
        ++shown;
        if (pdfPath.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
        if (configure)
            configure(printer);
        return true;
    }

    int shown = 0;
    QString pdfPath;
    std::function<void(QPrinter&)> configure;
};

} // namespace zorvik::testing
