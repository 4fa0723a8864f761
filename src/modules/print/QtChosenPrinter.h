#pragma once

#include "PrintDialogs.h"

#include <QPrinter>

namespace zorvik {

// A QPrinter as the chosen printer.
class QtChosenPrinter final : public ChosenPrinter {
public:
    QtChosenPrinter();

    // The printer itself, for the print dialog and for tests' choices.
    QPrinter& printer() { return m_printer; }

    void setUpJob(const QString& documentName) override;
    QPaintDevice* device() override;
    QRect printableArea() const override;
    bool newPage() override;
    void abort() override;
    bool failed() const override;

private:
    QPrinter m_printer;
};

// Qt's print dialog.
class QtPrintDialog final : public PrintDialogHandler {
public:
    Expected<std::unique_ptr<ChosenPrinter>> choose(QWidget* parent) override;
};

} // namespace zorvik
