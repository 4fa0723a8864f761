#include "PrintModuleDialog.h"

#include "ModuleLoader.h"

#include <utility>

namespace zorvik {

PrintModuleDialog::PrintModuleDialog(std::function<QString()> moduleFile)
    : m_moduleFile(std::move(moduleFile))
{}

Expected<std::unique_ptr<ChosenPrinter>> PrintModuleDialog::choose(QWidget* parent)
{
    if (!m_loaded) {
        const Expected<PrintDialogHandler*> loaded = loadModuleEntry<PrintDialogHandler>(
            m_moduleFile(), QStringLiteral("Die Druckfunktion"));
        if (!loaded)
            return loaded.error();
        m_loaded = *loaded;
    }
    return m_loaded->choose(parent);
}

} // namespace zorvik
