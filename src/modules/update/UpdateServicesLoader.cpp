#include "UpdateServicesLoader.h"

#include "ModuleLoader.h"

namespace zorvik::update {

Expected<std::unique_ptr<UpdateServices>> loadUpdateServices(const QString& moduleFile,
                                                             const QString& serverHost)
{
    const Expected<UpdateServicesFactory*> factory =
        loadModuleEntry<UpdateServicesFactory>(moduleFile, QStringLiteral("Die Updatefunktion"));
    if (!factory)
        return factory.error();
    return (*factory)->create(serverHost);
}

} // namespace zorvik::update
