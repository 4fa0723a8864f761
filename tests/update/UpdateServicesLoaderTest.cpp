#include "UpdateServicesLoader.h"
#include "TestHttpServer.h"
#include "TestMain.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace zorvik;
using namespace zorvik::testing;
using namespace zorvik::update;

namespace {

QString builtFile(const QString& name)
{
    return QDir(qEnvironmentVariable("ZORVIK_BIN_DIR")).filePath(name);
}

} // namespace

// The update module as the program loads it when the update dialog is first opened.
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

    void unusableModule_data()
    {
        QTest::addColumn<QString>("moduleFile");
        QTest::addRow("missing") << QStringLiteral("/nonexistent/zorvik-update.so");
        QTest::addRow("not a library") << QStringLiteral("TEXT");
        // A library, but no module of ours.
        QTest::addRow("another library") << builtFile(QStringLiteral("zorvik"));
    }

    void unusableModule()
    {
        QFETCH(QString, moduleFile);
        QTemporaryDir folder;
        if (moduleFile == QLatin1String("TEXT")) {
            moduleFile = folder.filePath(QStringLiteral("zorvik-update.so"));
            QFile text(moduleFile);
            QVERIFY(text.open(QIODevice::WriteOnly) && text.write("kein Modul\n") > 0);
        }

        const Expected<std::unique_ptr<UpdateServices>> services =
            loadUpdateServices(moduleFile, QStringLiteral("127.0.0.1:1"));
        QVERIFY(!services);
        QVERIFY2(services.error().text().startsWith(
                     QStringLiteral("Die Updatefunktion kann nicht geladen werden. ")),
                 qPrintable(services.error().text()));
    }

    // What the module carries must not come with every start of the program.
    void programLeavesNetworkAndSignaturesToTheModule()
    {
        QProcess readelf;
        readelf.start(QStringLiteral("readelf"),
                      {QStringLiteral("--dynamic"), builtFile(QStringLiteral("zorvik"))});
        QVERIFY(readelf.waitForFinished(-1));
        const QByteArray dynamic = readelf.readAllStandardOutput();
        QVERIFY(dynamic.contains("libQt6Widgets"));
        QVERIFY(!dynamic.contains("libQt6Network"));
        QVERIFY(!dynamic.contains("libsodium"));
    }
};

ZORVIK_TEST_MAIN(UpdateServicesLoaderTest)
#include "UpdateServicesLoaderTest.moc"
