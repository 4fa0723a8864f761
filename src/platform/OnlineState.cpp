#include "OnlineState.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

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
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return true;
    const bool online = anyInterfaceOnline(interfaces);
    freeifaddrs(interfaces);
    return online;
}

bool OnlineState::anyInterfaceOnline(const ifaddrs* interfaces)
{
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        if (isConnection(*entry))
            return true;
    }
    return false;
}

bool OnlineState::isConnection(const ifaddrs& entry)
{
    constexpr unsigned kUp = IFF_UP | IFF_RUNNING;
    const bool hasAddress = entry.ifa_addr && (entry.ifa_addr->sa_family == AF_INET ||
                                               entry.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (entry.ifa_flags & kUp) == kUp && !(entry.ifa_flags & IFF_LOOPBACK);
}

void OnlineState::setOverride(std::optional<bool> online)
{
    overridden() = online;
}

} // namespace zorvik
