#include "SetupLaunch.h"
#include "NetworkUpdateServices.h"
#include "ShellRecorder.h"
#include "SigningKeys.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace zorvik;
using namespace zorvik::testing;
using namespace zorvik::update;

namespace {

// What lies beside the downloaded setup, and with which key the program checks it.
enum class Publication {
    SignedPrehashed,
    SignedLegacy,
    FileTampered,
    SignedByOtherKey,
    SignedForOtherName,
    SignedWithoutVersion,
    SignedAsOlderRelease, // a genuine signature of an older release, offered as the newer one
    NoSignature,
    NoKey,
};

} // namespace

Q_DECLARE_METATYPE(Publication)
Q_DECLARE_METATYPE(SetupLaunch)

// Starting a downloaded setup: only with a confirmed signature, a setup program by itself, a
// package by nothing here (the package service takes it), anything else through the desktop.
class SetupLaunchTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        const QByteArray keysProblem = m_keys.make();
        QVERIFY2(keysProblem.isEmpty(), keysProblem.constData());
    }

    void init()
    {
        m_staging = std::make_unique<QTemporaryDir>();
        QVERIFY(m_staging->isValid());
    }

    void launch_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Publication>("publication");
        QTest::addColumn<SetupLaunch>("launch");
        QTest::addColumn<bool>("program"); // started itself, not opened by the desktop

        const QString setup = QStringLiteral("zorvik-setup.exe");
        QTest::newRow("setup program, prehashed")
            << setup << Publication::SignedPrehashed << SetupLaunch::Started << true;
        QTest::newRow("setup program, legacy")
            << setup << Publication::SignedLegacy << SetupLaunch::Started << true;
        QTest::newRow("upper-case extension")
            << QStringLiteral("ZORVIK-SETUP.EXE") << Publication::SignedPrehashed
            << SetupLaunch::Started << true;
        QTest::newRow("archive, opened by the desktop")
            << QStringLiteral("zorvik-test-setup.zip") << Publication::SignedPrehashed
            << SetupLaunch::Started << false;
        // Left to the system's package service: never to the desktop, which may open a package
        // as an archive or not at all.
        QTest::newRow("package, left to the package service")
            << QStringLiteral("zorvik_4.0.1_amd64.deb") << Publication::SignedPrehashed
            << SetupLaunch::PackageConfirmed << false;
        QTest::newRow("package in upper case")
            << QStringLiteral("ZORVIK_4.0.1_AMD64.DEB") << Publication::SignedPrehashed
            << SetupLaunch::PackageConfirmed << false;
        QTest::newRow("rpm package")
            << QStringLiteral("zorvik-4.0.1.x86_64.rpm") << Publication::SignedPrehashed
            << SetupLaunch::PackageConfirmed << false;
        QTest::newRow("package, unsigned")
            << QStringLiteral("zorvik_4.0.1_amd64.deb") << Publication::NoSignature
            << SetupLaunch::SignatureNotConfirmed << false;
        QTest::newRow("file tampered")
            << setup << Publication::FileTampered << SetupLaunch::SignatureNotConfirmed << true;
        QTest::newRow("signed by another key")
            << setup << Publication::SignedByOtherKey << SetupLaunch::SignatureNotConfirmed << true;
        QTest::newRow("signed for another file name") << setup << Publication::SignedForOtherName
                                                      << SetupLaunch::SignatureNotConfirmed << true;
        QTest::newRow("signed without a version")
            << setup << Publication::SignedWithoutVersion << SetupLaunch::VersionRefused << true;
        QTest::newRow("older release offered as newer")
            << setup << Publication::SignedAsOlderRelease << SetupLaunch::VersionRefused << true;
        QTest::newRow("no signature published")
            << setup << Publication::NoSignature << SetupLaunch::SignatureNotConfirmed << true;
        // A build without a key trusts nothing.
        QTest::newRow("no key") << setup << Publication::NoKey << SetupLaunch::SignatureNotConfirmed
                                << true;
    }

    void launch()
    {
        QFETCH(QString, name);
        QFETCH(Publication, publication);
        QFETCH(SetupLaunch, launch);
        QFETCH(bool, program);
        ShellRecorder shell;
        const QString path = publish(name, publication);
        const QString key =
            publication == Publication::NoKey ? QString() : m_keys.maker().publicKey();

        QCOMPARE(launchSetup(path, key, kVersions, m_services), launch);

        QVERIFY(QFile::exists(path));
        if (launch != SetupLaunch::Started) {
            QVERIFY(shell.started.isEmpty());
            QVERIFY(shell.openedUrls.isEmpty());
        } else if (program) {
            QCOMPARE(shell.started.size(), 1);
            QCOMPARE(shell.started[0].first, path);
            QVERIFY(shell.started[0].second.isEmpty());
            QVERIFY(QFileInfo(path).isExecutable());
            QVERIFY(shell.openedUrls.isEmpty());
        } else {
            QCOMPARE(shell.openedUrls, QList<QUrl>{QUrl::fromLocalFile(path)});
            QVERIFY(shell.started.isEmpty());
        }
    }

    void missingSetup()
    {
        ShellRecorder shell;
        QCOMPARE(launchSetup(m_staging->filePath(QStringLiteral("gone.exe")),
                             m_keys.maker().publicKey(), kVersions, m_services),
                 SetupLaunch::Missing);
        QVERIFY(shell.started.isEmpty());
    }

    void systemRefuses()
    {
        ShellRecorder shell;
        shell.succeed = false;
        const QString path =
            publish(QStringLiteral("zorvik-setup.exe"), Publication::SignedPrehashed);
        QCOMPARE(launchSetup(path, m_keys.maker().publicKey(), kVersions, m_services),
                 SetupLaunch::Refused);
        QCOMPARE(shell.started.size(), 1);
    }

private:
    // The answer offered 4.0.1.0 to a program at 4.0.0.0.
    const ReleaseVersions kVersions{QStringLiteral("4.0.1.0"), QStringLiteral("4.0.0.0")};
    // Only the signature check is asked of them.
    const NetworkUpdateServices m_services{QString()};
    // Puts a setup `name` into the staging folder with a signature as `publication` says.
    QString publish(const QString& name, Publication publication)
    {
        const QByteArray setup(5000, 's');
        QTemporaryDir source;
        const QString signedName = publication == Publication::SignedForOtherName
                                       ? QStringLiteral("other-setup.exe")
                                       : name;
        const QString signedFile = source.filePath(signedName);
        if (!writeFile(signedFile, setup))
            qFatal("cannot write the file to sign");
        const MinisignKeys& signer =
            publication == Publication::SignedByOtherKey ? m_keys.other() : m_keys.maker();
        const auto form = publication == Publication::SignedLegacy ? MinisignKeys::Form::Legacy
                                                                   : MinisignKeys::Form::Prehashed;
        const bool signedFine =
            publication == Publication::SignedWithoutVersion ? signer.sign(signedFile, form)
            : publication == Publication::SignedAsOlderRelease
                ? signer.signRelease(signedFile, QStringLiteral("3.9.0.0"), form)
                : signer.signRelease(signedFile, kVersions.offered, form);
        if (!signedFine)
            qFatal("minisign could not sign");

        QByteArray staged = setup;
        if (publication == Publication::FileTampered)
            staged[4000] = 'X';
        const QString path = m_staging->filePath(name);
        if (!writeFile(path, staged))
            qFatal("cannot stage the setup");
        if (publication != Publication::NoSignature)
            QFile::copy(signedFile + QStringLiteral(".minisig"), path + QStringLiteral(".minisig"));
        return path;
    }

    SigningKeys m_keys;
    std::unique_ptr<QTemporaryDir> m_staging;
};

ZORVIK_TEST_MAIN(SetupLaunchTest)
#include "SetupLaunchTest.moc"
