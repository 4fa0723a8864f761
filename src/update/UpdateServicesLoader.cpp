#include "UpdateServicesLoader.h"

#include <QDir>
#include <QPluginLoader>

namespace zorvik::update {

Expected<std::unique_ptr<UpdateServices>> loadUpdateServices(const QString& moduleFile,
                                                             const QString& serverHost)
{
    QPluginLoader loader(moduleFile);
    auto* factory = qobject_cast<UpdateServicesFactory*>(loader.instance());
    if (!factory) {
        const QString reason = loader.isLoaded()
                                   ? QStringLiteral("%1 gehört nicht zu diesem Programm.")
                                         .arg(QDir::toNativeSeparators(moduleFile))
                                   : loader.errorString();
        return UserError(
            QStringLiteral("Die Updatefunktion kann nicht geladen werden. %1").arg(reason));
    }
    return factory->create(serverHost);
}

} // namespace zorvik::update
