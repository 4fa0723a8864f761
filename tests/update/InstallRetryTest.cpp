#include "InstallRetry.h"
#include "NetworkUpdateServices.h"
#include "SigningKeys.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace zorvik;
using namespace zorvik::testing;
using namespace zorvik::update;
using Outcome = PackageInstallResult::Outcome;

namespace {

// What became of the downloaded package while the failure was shown.
enum class Change { None, Removed, Altered, SignatureRemoved, SignedByOther, ReplacedByFolder };

const ReleaseVersions kVersions{QStringLiteral("4.0.1.0"), QStringLiteral("4.0.0.0")};

} // namespace

Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(SetupVerdict)

// "Erneut installieren" is offered after a failed or cancelled installation, without a new
// download, only while the package that was downloaded is still there and still verifies.
class InstallRetryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        const QByteArray keysProblem = m_keys.make();
        QVERIFY2(keysProblem.isEmpty(), keysProblem.constData());
    }

    void retry_data()
    {
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<Change>("change");
        QTest::addColumn<SetupVerdict>("verdict");
        QTest::addColumn<bool>("offered");

        QTest::newRow("failed, package unchanged")
            << Outcome::Failed << Change::None << SetupVerdict::Confirmed << true;
        QTest::newRow("cancelled, package unchanged")
            << Outcome::Cancelled << Change::None << SetupVerdict::Confirmed << true;
        QTest::newRow("installed")
            << Outcome::Installed << Change::None << SetupVerdict::Confirmed << false;
        // No service to hand it to: a second try meets the same.
        QTest::newRow("no package service")
            << Outcome::ServiceMissing << Change::None << SetupVerdict::Confirmed << false;
        QTest::newRow("failed, package removed")
            << Outcome::Failed << Change::Removed << SetupVerdict::Missing << false;
        QTest::newRow("failed, a folder in its place")
            << Outcome::Failed << Change::ReplacedByFolder << SetupVerdict::Missing << false;
        QTest::newRow("failed, package altered")
            << Outcome::Failed << Change::Altered << SetupVerdict::SignatureNotConfirmed << false;
        QTest::newRow("cancelled, package altered") << Outcome::Cancelled << Change::Altered
                                                    << SetupVerdict::SignatureNotConfirmed << false;
        QTest::newRow("failed, signature removed") << Outcome::Failed << Change::SignatureRemoved
                                                   << SetupVerdict::SignatureNotConfirmed << false;
        QTest::newRow("failed, signed anew by another key")
            << Outcome::Failed << Change::SignedByOther << SetupVerdict::SignatureNotConfirmed
            << false;
    }

    void retry()
    {
        QFETCH(Outcome, outcome);
        QFETCH(Change, change);
        QFETCH(SetupVerdict, verdict);
        QFETCH(bool, offered);

        QTemporaryDir staging;
        QVERIFY(staging.isValid());
        const QString package = staging.filePath(QStringLiteral("zorvik_4.0.1.0_amd64.deb"));
        QVERIFY(writeFile(package, setupBytes(5000)));
        QVERIFY(m_keys.maker().signRelease(package, kVersions.offered));
        NetworkUpdateServices services(QStringLiteral("127.0.0.1:1"));
        const QString key = m_keys.maker().publicKey();
        QCOMPARE(verifySetup(package, key, kVersions, services), SetupVerdict::Confirmed);

        makeChange(change, package);

        const SetupVerdict now = verifySetup(package, key, kVersions, services);
        QCOMPARE(now, verdict);
        QCOMPARE(offersInstallRetry(outcome, now), offered);
    }

private:
    void makeChange(Change change, const QString& package) const
    {
        const QString signature = package + QStringLiteral(".minisig");
        switch (change) {
        case Change::None:
            return;
        case Change::Removed:
            QVERIFY(QFile::remove(package));
            return;
        case Change::ReplacedByFolder:
            QVERIFY(QFile::remove(package));
            QVERIFY(QDir().mkdir(package));
            return;
        case Change::Altered: {
            QFile file(package);
            QVERIFY(file.open(QIODevice::Append));
            QCOMPARE(file.write("x"), 1);
            return;
        }
        case Change::SignatureRemoved:
            QVERIFY(QFile::remove(signature));
            return;
        case Change::SignedByOther:
            QVERIFY(QFile::remove(signature));
            QVERIFY(m_keys.other().signRelease(package, kVersions.offered));
            return;
        }
    }

    SigningKeys m_keys;
};

ZORVIK_TEST_MAIN(InstallRetryTest)
#include "InstallRetryTest.moc"
