#include "UpdateServicesLoader.h"
#include "PrivateSystemBus.h"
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

    // The module carries the package installation: a stand-in PackageKit on a bus of the test's
    // own receives the package and answers.
    void builtModuleInstallsThroughTheSystemBus()
    {
        PrivateSystemBus bus;
        QVERIFY(bus.start());
        StandInPackageKit packageKit;
        QVERIFY(packageKit.start(QStringLiteral("installed")));
        packageKit.onHalfway = [&packageKit] { packageKit.goOn(); };

        Expected<std::unique_ptr<UpdateServices>> services =
            loadUpdateServices(builtFile(QStringLiteral("zorvik-update.so")), QString());
        if (!services)
            QFAIL(qPrintable(services.error().text()));
        // The stand-in does not read the file.
        const QString package = QStringLiteral("/nowhere/zorvik_4.1.0.0_amd64.deb");
        const std::unique_ptr<PackageInstallation> installation =
            services.value()->packageInstallation(package);
        QCOMPARE(installation->run().outcome, PackageInstallResult::Outcome::Installed);
        QVERIFY(
            packageKit.stopAndTakeCalls().contains(QStringLiteral("InstallFiles 0 ") + package));
    }
};

ZORVIK_TEST_MAIN(UpdateServicesLoaderTest)
#include "UpdateServicesLoaderTest.moc"
