#include "LocalAddress.h"
#include "TestMain.h"

#include <QHostAddress>
#include <QTest>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>

#include <climits>

using namespace zorvik::update;

namespace {

// The IPv4 addresses of the host's own name, asked of the system resolver directly.
QStringList resolverAddresses()
{
    char name[HOST_NAME_MAX + 1] = {};
    if (gethostname(name, sizeof name - 1) != 0)
        return {};
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (getaddrinfo(name, nullptr, &hints, &found) != 0)
        return {};
    QStringList addresses;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        char text[INET_ADDRSTRLEN] = {};
        const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ai_addr);
        if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof text))
            addresses.append(QString::fromLatin1(text));
    }
    freeaddrinfo(found);
    return addresses;
}

} // namespace

class LocalAddressTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstIpv4AddressOfTheHostName()
    {
        const QString address = localIpv4Address();
        const QStringList expected = resolverAddresses();
        if (expected.isEmpty()) {
            QCOMPARE(address, QString());
            return;
        }
        QCOMPARE(QHostAddress(address).protocol(), QAbstractSocket::IPv4Protocol);
        QVERIFY2(expected.contains(address), qPrintable(expected.join(QLatin1Char(' '))));
    }
};

ZORVIK_TEST_MAIN(LocalAddressTest)
#include "LocalAddressTest.moc"
