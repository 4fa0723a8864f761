#pragma once

#include <optional>

struct ifaddrs;

namespace zorvik {

// Whether the computer has a network connection: some interface other than the loopback is up,
// has a carrier and an address. Asked of the kernel (getifaddrs), which answers at once; where
// it cannot tell, the computer counts as online and the request itself decides.
class OnlineState {
public:
    static bool isOnline();

    // The decision for one list of interfaces as getifaddrs gives it.
    static bool anyInterfaceOnline(const ifaddrs* interfaces);
    // Whether one entry of that list is a connection: not the loopback, up, with a carrier and an
    // IPv4 or IPv6 address.
    static bool isConnection(const ifaddrs& entry);

    // Tests decide the answer; std::nullopt asks the system again.
    static void setOverride(std::optional<bool> online);
};

} // namespace zorvik
