// The update module: Qt Network and libsodium come with it, so the program loads them only when
// the update dialog is first opened.
#include "NetworkUpdateServices.h"
#include "UpdateServicesLoader.h"

#include <QObject>

namespace zorvik::update {

class UpdateServicesModule final : public QObject, public UpdateServicesFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZORVIK_UPDATE_SERVICES_IID)
    Q_INTERFACES(zorvik::update::UpdateServicesFactory)

public:
    std::unique_ptr<UpdateServices> create(const QString& serverHost) override
    {
        return std::make_unique<NetworkUpdateServices>(serverHost);
    }
};

} // namespace zorvik::update

#include "UpdateServicesModule.moc"
