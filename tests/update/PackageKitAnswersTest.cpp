#include "PackageKitAnswers.h"
#include "TestMain.h"

#include <QtTest>

using namespace zorvik::update;
using Outcome = PackageInstallResult::Outcome;

Q_DECLARE_METATYPE(Outcome)

// What PackageKit's signals, properties and call errors mean for the installation of a package.
class PackageKitAnswersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void finishedTransaction_data()
    {
        QTest::addColumn<uint>("exitCode");
        QTest::addColumn<QString>("errorDetails");
        QTest::addColumn<bool>("cancelRequested");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("serviceText");

        const QString refused = QStringLiteral("Failed to obtain authentication.");
        QTest::newRow("success") << 1u << QString() << false << Outcome::Installed << QString();
        QTest::newRow("success after a cancel that came too late")
            << 1u << QString() << true << Outcome::Installed << QString();
        QTest::newRow("password refused") << 2u << refused << false << Outcome::Failed << refused;
        QTest::newRow("details trimmed") << 2u << QStringLiteral("  no space left\n") << false
                                         << Outcome::Failed << QStringLiteral("no space left");
        QTest::newRow("cancelled as asked")
            << 3u << QStringLiteral("The task was stopped successfully") << true
            << Outcome::Cancelled << QStringLiteral("The task was stopped successfully");
        // Cancelled by someone else (another program, a task of higher priority): not what the
        // user asked for, so it failed.
        QTest::newRow("cancelled unasked")
            << 3u << QStringLiteral("cancelled by another client") << false << Outcome::Failed
            << QStringLiteral("cancelled by another client");
        QTest::newRow("failed without details")
            << 2u << QString() << false << Outcome::Failed
            << QStringLiteral("Die Paketverwaltung hat die Installation beendet (Code 2).");
        QTest::newRow("killed")
            << 6u << QStringLiteral(" ") << false << Outcome::Failed
            << QStringLiteral("Die Paketverwaltung hat die Installation beendet (Code 6).");
    }

    void finishedTransaction()
    {
        QFETCH(uint, exitCode);
        QFETCH(QString, errorDetails);
        QFETCH(bool, cancelRequested);
        QFETCH(Outcome, outcome);
        QFETCH(QString, serviceText);
        const PackageInstallResult result =
            packagekit::finishedTransaction(exitCode, errorDetails, cancelRequested);
        QCOMPARE(result.outcome, outcome);
        QCOMPARE(result.serviceText, serviceText);
    }

    void failedCall_data()
    {
        QTest::addColumn<QString>("errorName");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("not installed")
            << QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown")
            << Outcome::ServiceMissing;
        QTest::newRow("gone") << QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner")
                              << Outcome::ServiceMissing;
        QTest::newRow("cannot be started")
            << QStringLiteral("org.freedesktop.DBus.Error.Spawn.ChildExited")
            << Outcome::ServiceMissing;
        QTest::newRow("no bus") << QStringLiteral("org.freedesktop.DBus.Error.NoServer")
                                << Outcome::ServiceMissing;
        QTest::newRow("bus lost") << QStringLiteral("org.freedesktop.DBus.Error.Disconnected")
                                  << Outcome::ServiceMissing;
        // The service is there and answered: its refusal is what the user must read.
        QTest::newRow("refused by the service")
            << QStringLiteral("org.freedesktop.PackageKit.Transaction.RefusedByPolicy")
            << Outcome::Failed;
        QTest::newRow("no answer in time")
            << QStringLiteral("org.freedesktop.DBus.Error.NoReply") << Outcome::Failed;
        QTest::newRow("denied by the bus")
            << QStringLiteral("org.freedesktop.DBus.Error.AccessDenied") << Outcome::Failed;
    }

    void failedCall()
    {
        QFETCH(QString, errorName);
        QFETCH(Outcome, outcome);
        const QString message = QStringLiteral("the bus's words");
        const PackageInstallResult result = packagekit::failedCall(errorName, message);
        QCOMPARE(result.outcome, outcome);
        QCOMPARE(result.serviceText, message);
    }

    void failedCallWithoutMessageNamesTheError()
    {
        const QString name = QStringLiteral("org.freedesktop.DBus.Error.NoReply");
        QCOMPARE(packagekit::failedCall(name, QString()).serviceText, name);
    }

    void progress_data()
    {
        QTest::addColumn<uint>("percentage");
        QTest::addColumn<int>("percent"); // -1: cannot tell
        QTest::newRow("start") << 0u << 0;
        QTest::newRow("half") << 50u << 50;
        QTest::newRow("done") << 100u << 100;
        QTest::newRow("cannot tell") << 101u << -1;
        QTest::newRow("out of range") << 4000000000u << -1;
    }

    void progress()
    {
        QFETCH(uint, percentage);
        QFETCH(int, percent);
        QCOMPARE(packagekit::percentDone(percentage).value_or(-1), percent);
    }

    void statusInGerman_data()
    {
        QTest::addColumn<uint>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("waiting for the password")
            << 31u << QStringLiteral("Warte auf Ihre Freigabe ...");
        QTest::newRow("waiting for another installation")
            << 30u << QStringLiteral("Warte auf die Paketverwaltung ...");
        QTest::newRow("downloading dependencies")
            << 8u << QStringLiteral("Lade abhängige Pakete ...");
        QTest::newRow("resolving dependencies") << 13u << QStringLiteral("Prüfe das Paket ...");
        QTest::newRow("installing") << 9u << QStringLiteral("Installiere ...");
        QTest::newRow("committing") << 16u << QStringLiteral("Installiere ...");
        QTest::newRow("unknown") << 0u << QStringLiteral("Installation läuft ...");
        QTest::newRow("a status of a later version")
            << 99u << QStringLiteral("Installation läuft ...");
    }

    void statusInGerman()
    {
        QFETCH(uint, status);
        QFETCH(QString, text);
        QCOMPARE(packagekit::statusText(status), text);
    }
};

ZORVIK_TEST_MAIN(PackageKitAnswersTest)
#include "PackageKitAnswersTest.moc"
