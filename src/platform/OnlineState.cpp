#include "OnlineState.h"

#include <QNetworkInformation>

namespace zorvik {

namespace {

std::optional<bool>& overridden()
{
    static std::optional<bool> value;
    return value;
}

} // namespace

bool OnlineState::isOnline()
{
    if (overridden())
        return *overridden();
    if (!QNetworkInformation::instance() &&
        !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return true;
    const auto reachability = QNetworkInformation::instance()->reachability();
    return reachability != QNetworkInformation::Reachability::Disconnected;
}

void OnlineState::setOverride(std::optional<bool> online)
{
    overridden() = online;
}

} // namespace zorvik
