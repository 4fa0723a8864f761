// The update module: Qt Network and libsodium come with it, so the program loads them only when
// the update dialog is first opened. Its entry is the services themselves.
#include "NetworkUpdateServices.h"

#include <QObject>

namespace zorvik::update {

class UpdateServicesModule final : public QObject, public NetworkUpdateServices {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZORVIK_UPDATE_MODULE_IID)
    Q_INTERFACES(zorvik::update::UpdateServices)
};

} // namespace zorvik::update

#include "UpdateServicesModule.moc"
