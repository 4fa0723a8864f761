#pragma once

#include <QString>

struct ifaddrs;

namespace zorvik::update {

// The computer's address for the update request: the first IPv4 address of a connection (see
// OnlineState::isConnection), in dotted decimal; empty when there is none. Read from the kernel's
// interface list, which answers at once: no name lookup keeps the window waiting.
QString localIpv4Address();

// The same for one list of interfaces as getifaddrs gives it.
QString firstConnectionIpv4Address(const ifaddrs* interfaces);

} // namespace zorvik::update
