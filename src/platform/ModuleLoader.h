#pragma once

#include "Expected.h"

#include <QPluginLoader>
#include <QString>

namespace zorvik {

// Why the module that `loader` was given could not be used, for a box that says that `feature`
// ("Die Updatefunktion") cannot be loaded.
UserError moduleFailure(const QPluginLoader& loader, const QString& feature);
// The same for a module refused where it lies.
UserError refusedModule(const QString& feature);
// A module stays loaded until the program ends, and Qt never deletes its entry: the entry goes with
// the application object instead, so that what it holds (network connections and their threads)
// is closed in order.
void keepModuleEntry(QObject* entry);

// Loads `file`, one of the program's own modules (Qt plugins that bring libraries only some
// windows need), and gives its entry, an interface declared with Q_DECLARE_INTERFACE. The module
// stays loaded until the program ends. A module that is missing, damaged, made for another Qt or
// of another kind is a UserError, and so is an empty `file`: a module refused where it lies
// (companionFiles).
template <typename Entry>
Expected<Entry*> loadModuleEntry(const QString& file, const QString& feature)
{
    if (file.isEmpty())
        return refusedModule(feature);
    QPluginLoader loader(file);
    QObject* instance = loader.instance();
    if (auto* entry = qobject_cast<Entry*>(instance)) {
        keepModuleEntry(instance);
        return entry;
    }
    return moduleFailure(loader, feature);
}

} // namespace zorvik
