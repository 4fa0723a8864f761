#pragma once

#include <QString>

namespace zorvik::update {

// The first IPv4 address to which the computer's own host name resolves, in dotted decimal;
// empty when there is none.
QString localIpv4Address();

} // namespace zorvik::update
