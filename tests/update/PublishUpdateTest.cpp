#include "MinisignKeys.h"
#include "TestMain.h"
#include "TrustCheck.h"
#include "UpdateProtocol.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace zorvik;
using zorvik::testing::MinisignKeys;

namespace {

struct Publication {
    int exitCode = -1;
    QByteArray answer;
};

// Runs scripts/publish-update.sh as a maker does.
Publication publish(const QStringList& arguments)
{
    QProcess script;
    script.start(QStringLiteral("bash"), QStringList{qEnvironmentVariable("ZORVIK_SOURCE_DIR") +
                                                     QStringLiteral("/scripts/publish-update.sh")} +
                                             arguments);
    script.closeWriteChannel();
    script.waitForFinished(-1);
    return {script.exitStatus() == QProcess::NormalExit ? script.exitCode() : -1,
            script.readAllStandardOutput()};
}

} // namespace

class PublishUpdateTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(MinisignKeys::toolAvailable(), "minisign is needed to sign updates");
        m_keys = std::make_unique<MinisignKeys>(m_folder.path(), QStringLiteral("maker"));
        QVERIFY(m_keys->ok());
    }

    void publishedPackageIsTrustedAndAnnounced_data()
    {
        QTest::addColumn<QStringList>("info");
        QTest::newRow("one information line") << QStringList{QStringLiteral("Neu: ein Symbol")};
        QTest::newRow("two lines, umlauts")
            << QStringList{QStringLiteral("Größere Schrift"), QStringLiteral("Menüeintrag, ß")};
    }

    void publishedPackageIsTrustedAndAnnounced()
    {
        QFETCH(QStringList, info);
        const QString name = QStringLiteral("zorvik_4.0.1.0_amd64.deb");
        const QString package = m_folder.filePath(name);
        QFile file(package);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("Paket") == 5);
        file.close();

        const Publication published =
            publish(QStringList{m_folder.filePath(QStringLiteral("maker.key")), package,
                                QStringLiteral("4.0.1.0")} +
                    info);

        QCOMPARE(published.exitCode, 0);
        QCOMPARE(TrustCheck(m_keys->publicKey())
                     .checkFile(package, package + QStringLiteral(".minisig")),
                 TrustVerdict::Trusted);
        // Read as the program reads the server's answer served as UTF-8.
        QVERIFY(published.answer.endsWith("\r\n"));
        const update::UpdateAnswer answer = update::readUpdateAnswer(
            update::decodeAnswerBody(published.answer, "text/plain; charset=utf-8"));
        QCOMPARE(answer.version(), QStringLiteral("4.0.1.0"));
        QCOMPARE(update::plainSetupFileName(answer.setupLine()), name);
        QCOMPARE(answer.lines[2], info.value(0));
        QCOMPARE(answer.lines[3], info.value(1));
    }

    void refusesWhatTheProgramCannotTake_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("info");
        const QString deb = QStringLiteral("zorvik_4.0.1.0_amd64.deb");
        QTest::newRow("letters in the version") << deb << "4.0.x"
                                                << "Neu";
        QTest::newRow("five numbers") << deb << "4.0.1.0.1"
                                      << "Neu";
        QTest::newRow("a drive in the name") << "c:zorvik.deb"
                                             << "4.0.1.0"
                                             << "Neu";
        QTest::newRow("a line break in the information") << deb << "4.0.1.0"
                                                         << "Neu\r\n5.0";
        QTest::newRow("no information") << deb << "4.0.1.0"
                                        << " ";
    }

    void refusesWhatTheProgramCannotTake()
    {
        QFETCH(QString, name);
        QFETCH(QString, version);
        QFETCH(QString, info);
        QTemporaryDir folder;
        const QString package = folder.filePath(name);
        QFile file(package);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        const Publication published =
            publish({m_folder.filePath(QStringLiteral("maker.key")), package, version, info});

        QCOMPARE(published.exitCode, 1);
        QVERIFY(published.answer.isEmpty());
        QVERIFY(!QFile::exists(package + QStringLiteral(".minisig")));
    }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<MinisignKeys> m_keys;
};

ZORVIK_TEST_MAIN(PublishUpdateTest)

#include "PublishUpdateTest.moc"
