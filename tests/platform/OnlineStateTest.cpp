#include "OnlineState.h"
#include "InterfaceList.h"
#include "TestMain.h"

#include <QList>
#include <QTest>

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <vector>

using namespace zorvik;

namespace {

// One entry of the kernel's interface list: its flags and the family of its address (0: none).
struct Interface {
    unsigned flags;
    int family;
};

} // namespace

Q_DECLARE_METATYPE(QList<Interface>)

class OnlineStateTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decidesByTheInterfaces_data()
    {
        QTest::addColumn<QList<Interface>>("interfaces");
        QTest::addColumn<bool>("online");

        constexpr unsigned up = IFF_UP | IFF_RUNNING;
        const Interface loopback{up | IFF_LOOPBACK, AF_INET};
        QTest::newRow("no interfaces") << QList<Interface>{} << false;
        QTest::newRow("loopback only")
            << QList<Interface>{loopback, {up | IFF_LOOPBACK, AF_INET6}} << false;
        QTest::newRow("ethernet with IPv4") << QList<Interface>{loopback, {up, AF_INET}} << true;
        QTest::newRow("ethernet with IPv6 only") << QList<Interface>{{up, AF_INET6}} << true;
        QTest::newRow("up without a carrier") << QList<Interface>{{IFF_UP, AF_INET}} << false;
        QTest::newRow("down") << QList<Interface>{{0, AF_INET}} << false;
        // The link-layer entry of an interface carries no IP address.
        QTest::newRow("up without an address")
            << QList<Interface>{{up, 0}, {up, AF_PACKET}} << false;
        QTest::newRow("one of several")
            << QList<Interface>{{IFF_UP, AF_INET}, loopback, {up, AF_PACKET}, {up, AF_INET}}
            << true;
    }

    void decidesByTheInterfaces()
    {
        QFETCH(QList<Interface>, interfaces);
        QFETCH(bool, online);
        std::vector<testing::InterfaceEntry> entries;
        for (const Interface& interface : interfaces) {
            testing::InterfaceEntry& entry = entries.emplace_back();
            entry.flags = interface.flags;
            if (interface.family != 0) {
                entry.address.emplace();
                entry.address->ss_family = static_cast<sa_family_t>(interface.family);
            }
        }
        const testing::InterfaceList list(std::move(entries));
        QCOMPARE(OnlineState::anyInterfaceOnline(list.first()), online);
    }
};

ZORVIK_TEST_MAIN(OnlineStateTest)
#include "OnlineStateTest.moc"
