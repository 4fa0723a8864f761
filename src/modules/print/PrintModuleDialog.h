#pragma once

#include "PrintDialogs.h"

#include <functional>

namespace zorvik {

// The program's print dialog: Qt's, from the print module, which is loaded when the user first
// prints. A module that cannot be loaded is reported each time.
class PrintModuleDialog final : public PrintDialogHandler {
public:
    // `moduleFile` tells where the module lies once the program knows its folders.
    explicit PrintModuleDialog(std::function<QString()> moduleFile);

    Expected<std::unique_ptr<ChosenPrinter>> choose(QWidget* parent) override;

private:
    std::function<QString()> m_moduleFile;
    PrintDialogHandler* m_loaded = nullptr;
};

} // namespace zorvik
