#include "LocalAddress.h"

#include <QHostAddress>
#include <QHostInfo>

namespace zorvik::update {

QString localIpv4Address()
{
    const QHostInfo host = QHostInfo::fromName(QHostInfo::localHostName());
    for (const QHostAddress& address : host.addresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            return address.toString();
    }
    return {};
}

} // namespace zorvik::update
