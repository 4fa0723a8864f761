#include "UpdateServicesLoader.h"
#include "TestFiles.h"
#include "TestHttpServer.h"
#include "TestMain.h"

#include <QTest>

using namespace zorvik;
using namespace zorvik::testing;
using namespace zorvik::update;

// The update module as the program loads it when the update dialog is first opened (see
// ModuleLoaderTest for modules that cannot be loaded).
class UpdateServicesLoaderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void builtModuleReachesTheServer()
    {
        TestHttpServer server;
        QVERIFY(server.listen());
        server.setResponse("POST", "/resources/upcheck.php",
                           HttpResponse::ok("4.1.0.0\r\nzorvik_setup.exe\r\n"));

        Expected<std::unique_ptr<UpdateServices>> services =
            loadUpdateServices(builtFile(QStringLiteral("zorvik-update.so")), server.host());
        if (!services)
            QFAIL(qPrintable(services.error().text()));
        QCOMPARE(services.value()->postUpdateRequest(QStringLiteral("AppName=zorvik")),
                 QStringLiteral("4.1.0.0\r\nzorvik_setup.exe\r\n"));
        QCOMPARE(server.requests().size(), 1);
    }
};

ZORVIK_TEST_MAIN(UpdateServicesLoaderTest)
#include "UpdateServicesLoaderTest.moc"
