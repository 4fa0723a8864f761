#include "ModuleLoader.h"

#include "FileLocations.h"

#include <QCoreApplication>
#include <QDir>

namespace zorvik {

UserError moduleFailure(const QPluginLoader& loader, const QString& feature)
{
    const QString reason = loader.isLoaded() ? QStringLiteral("%1 ist nicht das passende Modul.")
                                                   .arg(QDir::toNativeSeparators(loader.fileName()))
                                             : loader.errorString();
    return UserError(QStringLiteral("%1 kann nicht geladen werden. %2").arg(feature, reason));
}

UserError refusedModule(const QString& feature)
{
    return UserError(
        QStringLiteral("%1 kann nicht geladen werden. %2").arg(feature, refusedCompanionReason()));
}

void keepModuleEntry(QObject* entry)
{
    entry->setParent(QCoreApplication::instance());
}

} // namespace zorvik
