#include "GuiTestMain.h"
#include "MessageRecorder.h"
#include "MinisignKeys.h"
#include "ShellRecorder.h"
#include "TrustCheck.h"
#include "UpdateDialogFixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace zorvik;
using namespace zorvik::testing;

namespace {

const QString kNotConfirmed = QStringLiteral(
    "Die Signatur der Setupdatei konnte nicht bestätigt werden; sie wurde nicht gestartet.");

// What the server publishes beside the setup, and with which key the program checks it.
enum class Publication {
    SignedPrehashed,
    SignedLegacy,
    FileTampered,
    SignedByOtherKey,
    SignedForOtherName,
    NoSignature,
    BuildWithoutKey,
};

} // namespace

Q_DECLARE_METATYPE(Publication)

// Starting a downloaded setup: only with a confirmed signature, then the program ends.
class TFormUpdateSetupStartTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (!MinisignKeys::toolAvailable())
            QSKIP("minisign is not installed");
        QVERIFY(m_keyFolder.isValid());
        m_makerKeys = std::make_unique<MinisignKeys>(m_keyFolder.path(), QStringLiteral("maker"));
        m_otherKeys = std::make_unique<MinisignKeys>(m_keyFolder.path(), QStringLiteral("other"));
        QVERIFY(m_makerKeys->ok());
        QVERIFY(m_otherKeys->ok());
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

    void signedSetupStarts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Publication>("publication");
        QTest::addColumn<bool>("program");
        QTest::newRow("setup program, prehashed")
            << QStringLiteral("zorvik-setup.exe") << Publication::SignedPrehashed << true;
        QTest::newRow("setup program, legacy")
            << QStringLiteral("zorvik-setup.exe") << Publication::SignedLegacy << true;
        QTest::newRow("archive, opened by the desktop")
            << QStringLiteral("zorvik-test-setup.zip") << Publication::SignedPrehashed << false;
        QTest::newRow("package, opened by the desktop")
            << QStringLiteral("zorvik_4.0.1_amd64.deb") << Publication::SignedPrehashed << false;
    }

    void signedSetupStarts()
    {
        QFETCH(QString, name);
        QFETCH(Publication, publication);
        QFETCH(bool, program);
        MessageRecorder messages;
        ShellRecorder shell;
        QSignalSpy ended(m_fixture.dialog.get(), &TFormUpdate::setupStarted);
        const QString path = publish(name, publication);
        messages.answers << MessageAnswer::Yes << MessageAnswer::Yes;

        QTest::mouseClick(m_fixture.dialog->SpeedButton1, Qt::LeftButton);

        QCOMPARE(messages.texts(), QStringList({kDownloadQuestion, kDownloadedRun}));
        if (program) {
            QCOMPARE(shell.started.size(), 1);
            QCOMPARE(shell.started[0].first, path);
            QVERIFY(shell.started[0].second.isEmpty());
            QVERIFY(QFileInfo(path).isExecutable());
            QVERIFY(shell.openedUrls.isEmpty());
        } else {
            QCOMPARE(shell.openedUrls, QList<QUrl>{QUrl::fromLocalFile(path)});
            QVERIFY(shell.started.isEmpty());
        }
        QCOMPARE(ended.size(), 1);
        QVERIFY(!m_fixture.memoLines().contains(kNotConfirmed));
    }

    void unconfirmedSetupIsKept_data()
    {
        QTest::addColumn<Publication>("publication");
        QTest::newRow("file tampered") << Publication::FileTampered;
        QTest::newRow("signed by another key") << Publication::SignedByOtherKey;
        QTest::newRow("signed for another file name") << Publication::SignedForOtherName;
        QTest::newRow("no signature published") << Publication::NoSignature;
        QTest::newRow("build without a key") << Publication::BuildWithoutKey;
    }

    void unconfirmedSetupIsKept()
    {
        QFETCH(Publication, publication);
        if (publication == Publication::BuildWithoutKey &&
            !TrustCheck::builtInPublicKey().isEmpty())
            QSKIP("this build carries an update key");
        MessageRecorder messages;
        ShellRecorder shell;
        QSignalSpy ended(m_fixture.dialog.get(), &TFormUpdate::setupStarted);
        const QString path = publish(QStringLiteral("zorvik-setup.exe"), publication);
        messages.answers << MessageAnswer::Yes << MessageAnswer::Yes;

        QTest::mouseClick(m_fixture.dialog->SpeedButton1, Qt::LeftButton);

        QCOMPARE(messages.texts(), QStringList({kDownloadQuestion, kDownloadedRun}));
        QVERIFY(shell.started.isEmpty());
        QVERIFY(shell.openedUrls.isEmpty());
        QCOMPARE(ended.size(), 0);
        QCOMPARE(m_fixture.memoLines().mid(m_fixture.memoLines().size() - 2),
                 QStringList({kNotConfirmed, kKeptFile + path}));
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

        QTest::mouseClick(m_fixture.dialog->SpeedButton1, Qt::LeftButton);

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
    QString publish(const QString& name, Publication publication)
    {
        const QByteArray setup = setupBytes(5000);
        QTemporaryDir source;
        const QString signedName = publication == Publication::SignedForOtherName
                                       ? QStringLiteral("other-setup.exe")
                                       : name;
        const QString signedFile = source.filePath(signedName);
        {
            QFile file(signedFile);
            if (!file.open(QIODevice::WriteOnly) || file.write(setup) != setup.size())
                qFatal("cannot write the file to sign");
        }
        const MinisignKeys& signer =
            publication == Publication::SignedByOtherKey ? *m_otherKeys : *m_makerKeys;
        const auto form = publication == Publication::SignedLegacy ? MinisignKeys::Form::Legacy
                                                                   : MinisignKeys::Form::Prehashed;
        if (!signer.sign(signedFile, form))
            qFatal("minisign could not sign");

        QByteArray served = setup;
        if (publication == Publication::FileTampered)
            served[4000] = 'X';
        m_fixture.serveNewerRelease(name, HttpResponse::ok(served));
        if (publication != Publication::NoSignature)
            m_fixture.server->setResponse(
                "GET", kDownloadPath + name.toUtf8() + ".minisig",
                HttpResponse::ok(readFile(signedFile + QStringLiteral(".minisig"))));
        m_fixture.dialog->SetupSigningKey = publication == Publication::BuildWithoutKey
                                                ? TrustCheck::builtInPublicKey()
                                                : m_makerKeys->publicKey();

        const QString path = stagingPath(name);
        m_cleanupFiles << path << path + QStringLiteral(".minisig");
        return path;
    }

    UpdateDialogFixture m_fixture;
    QTemporaryDir m_keyFolder;
    std::unique_ptr<MinisignKeys> m_makerKeys;
    std::unique_ptr<MinisignKeys> m_otherKeys;
    QStringList m_cleanupFiles;
};

ZORVIK_GUI_TEST_MAIN(TFormUpdateSetupStartTest)
#include "TFormUpdateSetupStartTest.moc"
