#include "Controls.h"
#include "GuiTestMain.h"
#include "MessageRecorder.h"
#include "ShellRecorder.h"
#include "SigningKeys.h"
#include "UpdateDialogFixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace zorvik;
using zorvik::update::UpdateDialog;
using namespace zorvik::testing;

namespace {

const QString kNotConfirmed = QStringLiteral(
    "Die Signatur der Setupdatei konnte nicht bestätigt werden; sie wurde nicht gestartet.");

// What the server publishes beside the setup.
enum class Publication { Signed, NoSignature };

} // namespace

Q_DECLARE_METATYPE(Publication)

// Starting a downloaded setup: only with a confirmed signature, then the program ends. Which
// signatures confirm a setup, and how each kind of file starts, is told by the launch's own test.
class UpdateDialogSetupStartTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        const QByteArray keysProblem = m_keys.make();
        QVERIFY2(keysProblem.isEmpty(), keysProblem.constData());
        m_fixture.startServer();
    }

    void cleanupTestCase() { m_fixture.stopServer(); }

    void init() { m_fixture.start(); }

    void cleanup()
    {
        m_fixture.stop();
        for (const QString& path : std::as_const(m_cleanupFiles))
            QFile::remove(path);
        m_cleanupFiles.clear();
    }

    void signedSetupStarts()
    {
        MessageRecorder messages;
        ShellRecorder shell;
        QSignalSpy ended(m_fixture.dialog.get(), &UpdateDialog::setupStarted);
        const QString path = publish(QStringLiteral("zorvik-setup.exe"), Publication::Signed);
        messages.answers << MessageAnswer::Yes << MessageAnswer::Yes;

        pressCheckButton(*m_fixture.dialog);

        QCOMPARE(messages.texts(), QStringList({kDownloadQuestion, kDownloadedRun}));
        QCOMPARE(shell.started.size(), 1);
        QCOMPARE(shell.started[0].first, path);
        QCOMPARE(ended.size(), 1);
        QVERIFY(!m_fixture.memoLines().contains(kNotConfirmed));
    }

    // A setup whose signature does not confirm it, or names another release than the one
    // offered, is kept and not started; the information box tells why.
    void refusedSetupIsKept_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Publication>("publication");
        QTest::addColumn<QString>("signedVersion");
        QTest::addColumn<QByteArray>("offeredVersion");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("no signature")
            << QStringLiteral("zorvik-setup.exe") << Publication::NoSignature << "4.0.1.0"
            << QByteArray("4.0.1.0") << kNotConfirmed;
        // A genuine signature of an older release, offered as a newer one.
        QTest::newRow("older release offered as newer")
            << QStringLiteral("zorvik_3.9.0.0_amd64.deb") << Publication::Signed << "3.9.0.0"
            << QByteArray("9.9.9.9")
            << "Die Setupdatei ist für Version 3.9.0.0 signiert, angeboten wurde Version 9.9.9.9. "
               "Die Setupdatei wurde nicht gestartet.";
    }

    void refusedSetupIsKept()
    {
        QFETCH(QString, name);
        QFETCH(Publication, publication);
        QFETCH(QString, signedVersion);
        QFETCH(QByteArray, offeredVersion);
        QFETCH(QString, refusal);
        MessageRecorder messages;
        ShellRecorder shell;
        QSignalSpy ended(m_fixture.dialog.get(), &UpdateDialog::setupStarted);
        const QString path = publish(name, publication, signedVersion);
        m_fixture.server->setResponse(
            "POST", kCheckPath,
            HttpResponse::ok(offeredVersion + "\r\n" + name.toUtf8() + "\r\nInfo"));
        messages.answers << MessageAnswer::Yes << MessageAnswer::Yes;

        pressCheckButton(*m_fixture.dialog);

        QCOMPARE(messages.texts(), QStringList({kDownloadQuestion, kDownloadedRun}));
        QVERIFY(shell.started.isEmpty());
        QVERIFY(shell.openedUrls.isEmpty());
        QCOMPARE(ended.size(), 0);
        QCOMPARE(m_fixture.memoLines().mid(m_fixture.memoLines().size() - 2),
                 QStringList({refusal, kKeptFile + path}));
        QVERIFY(m_fixture.dialog->isVisible());
        QVERIFY(QFile::exists(path));
    }

    // Names that would change what runs at the programs' next start if they lay beside them.
    void unsignedDownloadNeverReachesTheProgramFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("a Qt library") << QStringLiteral("libQt6Network.so.6");
        QTest::newRow("Qt's configuration") << QStringLiteral("qt.conf");
        QTest::newRow("the checker") << QStringLiteral("checkup");
        QTest::newRow("the program") << QStringLiteral("zorvik");
    }

    void unsignedDownloadNeverReachesTheProgramFolder()
    {
        QFETCH(QString, name);
        MessageRecorder messages;
        ShellRecorder shell;
        const QString path = publish(name, Publication::NoSignature);
        messages.answers << MessageAnswer::Yes << MessageAnswer::Yes;

        pressCheckButton(*m_fixture.dialog);

        QCOMPARE(messages.texts(), QStringList({kDownloadQuestion, kDownloadedRun}));
        QVERIFY(!inProgramFolder(name));
        QCOMPARE(readFile(path), setupBytes(5000));
        QVERIFY(shell.started.isEmpty());
        QVERIFY(shell.openedUrls.isEmpty());
        QCOMPARE(m_fixture.memoLines().last(), kKeptFile + path);
    }

private:
    // Serves a newer release `name` with a signature as `publication` says; returns where the
    // dialog will save it.
    QString publish(const QString& name, Publication publication,
                    const QString& signedVersion = QStringLiteral("4.0.1.0"))
    {
        const QByteArray setup = setupBytes(5000);
        QTemporaryDir source;
        const QString signedFile = source.filePath(name);
        if (!writeFile(signedFile, setup) || !m_keys.maker().signRelease(signedFile, signedVersion))
            qFatal("cannot sign the setup");

        m_fixture.serveNewerRelease(name, HttpResponse::ok(setup));
        if (publication == Publication::Signed)
            m_fixture.server->setResponse(
                "GET", kDownloadPath + name.toUtf8() + ".minisig",
                HttpResponse::ok(readFile(signedFile + QStringLiteral(".minisig"))));
        m_fixture.dialog->trustSetupSigningKeyForTest(m_keys.maker().publicKey());

        const QString path = stagingPath(name);
        m_cleanupFiles << path << path + QStringLiteral(".minisig");
        return path;
    }

    UpdateDialogFixture m_fixture;
    SigningKeys m_keys;
    QStringList m_cleanupFiles;
};

ZORVIK_GUI_TEST_MAIN(UpdateDialogSetupStartTest)
#include "UpdateDialogSetupStartTest.moc"
