#pragma once

#include "PrintDialogs.h"

#include <QPrinter>

namespace zorvik {

// A QPrinter as the chosen printer: what Qt's print dialog sets up, and what tests print into PDF
// files with.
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

} // namespace zorvik
