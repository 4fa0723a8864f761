#include "Controls.h"
#include "GuiTestMain.h"
#include "MessageRecorder.h"
#include "PackageInstallReport.h"
#include "PrivateSystemBus.h"
#include "ShellRecorder.h"
#include "SigningKeys.h"
#include "UpdateDialogControls.h"
#include "UpdateDialogFixture.h"
#include "UserGroups.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace zorvik;
using namespace zorvik::testing;
using namespace zorvik::testing::UpdateDialogControls;
using zorvik::update::UpdateDialog;

namespace {

const QString kPackageName = QStringLiteral("zorvik_4.0.1.0_amd64.deb");
const QString kInstalling =
    QStringLiteral("Die Paketverwaltung des Systems installiert das Paket ...");
const QString kInstalled = QStringLiteral("Die neue Version ist installiert.");
const QString kNotInstalled = QStringLiteral("Das Paket wurde nicht installiert.");
const QString kOutcomeUnknown =
    QStringLiteral("Die Paketverwaltung des Systems hat die Installation nicht beendet. Ob die "
                   "neue Version installiert ist, ist unbekannt.");
const QString kOutcomeCheck = QStringLiteral(
    "Prüfen Sie es in einem Terminal mit „apt policy zorvik“ oder in der Paketverwaltung des "
    "Systems.");
const QString kNotAuthorized =
    QStringLiteral("Das Passwort des Administrators wurde nicht eingegeben oder nicht angenommen.");
const QString kNoService =
    QStringLiteral("Die Paketverwaltung des Systems (PackageKit) ist nicht erreichbar.");
const QString kRetryCaption = QStringLiteral("Erneut installieren");

// What one installation in the dialog meets: the stand-in service (where a test starts it), the
// message boxes, which answer "Ja" to the download and the install question, the desktop, and the
// two ways in which the program would end.
struct InstallRun {
    explicit InstallRun(UpdateDialog* dialog)
        : setupEnded(dialog, &UpdateDialog::setupStarted)
        , restarted(dialog, &UpdateDialog::newVersionStarted)
    {
        messages.answers << MessageAnswer::Yes << MessageAnswer::Yes;
    }

    StandInPackageKit packageKit;
    MessageRecorder messages;
    ShellRecorder shell;
    QSignalSpy setupEnded;
    QSignalSpy restarted;
};

} // namespace

// A verified package is installed by the system's package service over the system bus, here a
// bus of the test's own with a stand-in PackageKit: the dialog shows the progress, the result and
// then offers the restart; the service's refusal is shown in its words; with no service the user
// is told where the package lies and how to install it. The program stays open throughout.
class UpdateDialogInstallTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Before anything opens the system bus: no test may reach the machine's own.
        QVERIFY(m_bus.start());
        const QByteArray keysProblem = m_keys.make();
        QVERIFY2(keysProblem.isEmpty(), keysProblem.constData());
        m_fixture.startServer();
    }

    void cleanupTestCase() { m_fixture.stopServer(); }

    void init()
    {
        m_fixture.start();
        m_packagePath = publishSignedPackage();
    }

    void cleanup()
    {
        m_fixture.stop();
        QFile::remove(m_packagePath);
        QFile::remove(m_packagePath + QStringLiteral(".minisig"));
    }

    void installedPackageOffersRestart()
    {
        InstallRun run(m_fixture.dialog.get());
        QVERIFY(run.packageKit.start(QStringLiteral("installed")));

        QString captionHalfway;
        int barHalfway = -1;
        double statusContrast = 0;
        whenHalfway(&run.packageKit, [&] {
            captionHalfway = control<QLabel>(kInstallStatus)->text();
            statusContrast = lowestContrastAroundText(control<QLabel>(kInstallStatus));
            barHalfway = control<QWidget>(kProgressBar)->width();
        });
        clickCheckButton();

        QCOMPARE(run.messages.texts(), QStringList({kDownloadQuestion, kDownloadedRun}));
        QCOMPARE(captionHalfway, QStringLiteral("Installiere ..."));
        // Readable where it lies on the bar's dark part as where it lies on the track (the
        // guidelines' 4.5 for normal text).
        QVERIFY2(statusContrast >= 4.5, qPrintable(QString::number(statusContrast)));
        QCOMPARE(barHalfway, control<QWidget>(kProgressTrack)->width() / 2);
        const QStringList calls = run.packageKit.stopAndTakeCalls();
        QVERIFY2(calls.contains(QStringLiteral("InstallFiles 0 ") + m_packagePath),
                 qPrintable(calls.join(QLatin1Char('\n'))));
        QVERIFY(calls.contains(
            QStringLiteral("SetHints locale=de_DE.UTF-8 interactive=true background=false")));
        QCOMPARE(lastMemoLines(2), QStringList({kInstalling, kInstalled}));
        QCOMPARE(run.setupEnded.size(), 0);
        QVERIFY(run.shell.started.isEmpty());
        QVERIFY(run.shell.openedUrls.isEmpty());
        QVERIFY(m_fixture.dialog->isVisible());

        auto* restart = control<QToolButton>(kCheckButton);
        QCOMPARE(restart->text(), QStringLiteral("Neu starten"));
        QVERIFY(restart->isEnabled());
        QTest::mouseClick(restart, Qt::LeftButton);
        QCOMPARE(run.shell.started.size(), 1);
        QCOMPARE(run.shell.started[0].first, QCoreApplication::applicationFilePath());
        QCOMPARE(run.restarted.size(), 1);
    }

    void refusalShowsTheServiceText()
    {
        InstallRun run(m_fixture.dialog.get());
        QVERIFY(run.packageKit.start(QStringLiteral("refused")));
        whenHalfway(&run.packageKit, [] {});

        clickCheckButton();

        QCOMPARE(run.messages.texts().mid(0, 2), QStringList({kDownloadQuestion, kDownloadedRun}));
        QCOMPARE(run.messages.requests.size(), 3);
        QCOMPARE(run.messages.requests.last().icon, MessageIcon::Error);
        // Why in German first, the service's words second, then how to install it by hand.
        const QStringList lines = run.messages.requests.last().text.split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), kNotInstalled + QLatin1Char(' ') + kNotAuthorized);
        QCOMPARE(lines.value(1),
                 QStringLiteral("Meldung der Paketverwaltung: Failed to obtain authentication."));
        QVERIFY(lines.contains(m_packagePath));
        QVERIFY(lines.contains(update::packageInstallCommand(m_packagePath, userGroupNames())));
        QCOMPARE(lastMemoLines(2), QStringList({kNotInstalled, kKeptFile + m_packagePath}));
        QVERIFY(run.packageKit.stopAndTakeCalls().contains(QStringLiteral("InstallFiles 0 ") +
                                                           m_packagePath));
        // The same package can be tried again, not left behind a disabled button.
        auto* retry = control<QToolButton>(kCheckButton);
        QCOMPARE(retry->text(), kRetryCaption);
        QVERIFY(retry->isEnabled());
        QCOMPARE(run.restarted.size(), 0);
        QVERIFY(run.shell.started.isEmpty());
        QVERIFY(m_fixture.dialog->isVisible());
        QVERIFY(QFile::exists(m_packagePath));
    }

    // "Erneut installieren" hands the same package to the service again, without a second
    // download, while it still verifies; a package changed meanwhile is not handed over, and the
    // button offers a new check instead.
    void retryAfterRefusal_data()
    {
        QTest::addColumn<bool>("alterPackage");
        QTest::newRow("package unchanged") << false;
        QTest::newRow("package altered meanwhile") << true;
    }

    void retryAfterRefusal()
    {
        QFETCH(bool, alterPackage);
        InstallRun run(m_fixture.dialog.get());
        QVERIFY(run.packageKit.start(QStringLiteral("refused installed")));
        whenHalfway(&run.packageKit, [] {});
        clickCheckButton();
        auto* left = control<QToolButton>(kCheckButton);
        QCOMPARE(left->text(), kRetryCaption);
        const qsizetype requestsBefore = m_fixture.server->requests().size();
        const qsizetype boxesBefore = run.messages.requests.size();
        if (alterPackage) {
            QFile package(m_packagePath);
            QVERIFY(package.open(QIODevice::Append));
            QCOMPARE(package.write("x"), 1);
        }

        clickCheckButton();

        QCOMPARE(m_fixture.server->requests().size(), requestsBefore);
        QCOMPARE(run.messages.requests.size(), boxesBefore);
        run.packageKit.stopAndTakeCalls();
        QCOMPARE(run.packageKit.installCalls(), alterPackage ? 1 : 2);
        if (alterPackage) {
            QCOMPARE(lastMemoLines(1),
                     QStringList({QStringLiteral("Die heruntergeladene Datei fehlt oder hat sich "
                                                 "verändert. Laden Sie das Update bitte erneut "
                                                 "herunter.")}));
            QCOMPARE(left->text(), QStringLiteral("Update finden"));
        } else {
            QCOMPARE(lastMemoLines(2), QStringList({kInstalling, kInstalled}));
            QCOMPARE(left->text(), QStringLiteral("Neu starten"));
        }
        QVERIFY(left->isEnabled());
    }

    // Stop during the installation asks the service to cancel, and the dialog waits for its
    // answer.
    void stopCancelsTheInstallation()
    {
        InstallRun run(m_fixture.dialog.get());
        QVERIFY(run.packageKit.start(QStringLiteral("installed")));
        QString stopCaption;
        run.packageKit.onHalfway = [&] {
            auto* stop = control<QToolButton>(kCancelButton);
            stopCaption = stop->text();
            QTest::mouseClick(stop, Qt::LeftButton);
        };

        clickCheckButton();

        QCOMPARE(stopCaption, QStringLiteral("Stop"));
        QCOMPARE(run.messages.texts(), QStringList({kDownloadQuestion, kDownloadedRun}));
        QVERIFY(run.packageKit.stopAndTakeCalls().contains(QStringLiteral("Cancel")));
        QCOMPARE(lastMemoLines(2), QStringList({QStringLiteral("Installation abgebrochen."),
                                                kKeptFile + m_packagePath}));
        QCOMPARE(control<QToolButton>(kCancelButton)->text(), QStringLiteral("Beenden"));
        QCOMPARE(control<QToolButton>(kCheckButton)->text(), kRetryCaption);
        QVERIFY(m_fixture.dialog->isVisible());
    }

    // PackageKit's percentages fall back when it begins a step afresh; the bar does not.
    void barNeverFallsBack()
    {
        InstallRun run(m_fixture.dialog.get());
        QVERIFY(run.packageKit.start(QStringLiteral("wavering")));
        // From half way on, where the service's figures begin to waver.
        std::unique_ptr<WidthRecorder> bar;
        whenHalfway(&run.packageKit,
                    [&] { bar = std::make_unique<WidthRecorder>(control<QWidget>(kProgressBar)); });

        clickCheckButton();

        QCOMPARE(lastMemoLines(2), QStringList({kInstalling, kInstalled}));
        QVERIFY(bar && !bar->widths.isEmpty());
        QVERIFY2(std::is_sorted(bar->widths.begin(), bar->widths.end()),
                 qPrintable(QStringLiteral("the bar fell back")));
        QCOMPARE(bar->widths.last(), control<QWidget>(kProgressTrack)->width());
    }

    // A service that ends neither by itself nor when asked to cancel: the dialog stops waiting
    // (here after short limits), says that the outcome is unknown and how to look, and closes.
    void serviceThatNeverEnds_data()
    {
        QTest::addColumn<bool>("pressStop");
        QTest::addColumn<int>("cancelAnswerMs");
        QTest::addColumn<int>("silenceMs");
        QTest::newRow("Stop unanswered") << true << 300 << 600'000;
        QTest::newRow("no signal any more") << false << 5'000 << 300;
    }

    void serviceThatNeverEnds()
    {
        QFETCH(bool, pressStop);
        QFETCH(int, cancelAnswerMs);
        QFETCH(int, silenceMs);
        m_fixture.dialog->setInstallWaitLimitsForTest(
            {std::chrono::milliseconds(cancelAnswerMs), std::chrono::milliseconds(silenceMs)});
        InstallRun run(m_fixture.dialog.get());
        QVERIFY(run.packageKit.start(QStringLiteral("never")));
        run.packageKit.onHalfway = [&] {
            if (pressStop)
                QTest::mouseClick(control<QToolButton>(kCancelButton), Qt::LeftButton);
        };

        clickCheckButton();

        const QStringList calls = run.packageKit.stopAndTakeCalls();
        QCOMPARE(calls.contains(QStringLiteral("Cancel")), pressStop);
        QCOMPARE(lastMemoLines(3),
                 QStringList({kOutcomeUnknown, kOutcomeCheck, kKeptFile + m_packagePath}));
        QCOMPARE(run.messages.texts().last(),
                 kOutcomeUnknown + QStringLiteral("\n\n") + kOutcomeCheck);
        QCOMPARE(run.messages.requests.last().icon, MessageIcon::Warning);
        auto* close = control<QToolButton>(kCancelButton);
        QCOMPARE(close->text(), QStringLiteral("Beenden"));
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!m_fixture.dialog->isVisible());
    }

    void noServiceShowsTheCommand() { expectManualInstall(); }

    // Last: the bus goes away for good.
    void noSystemBusShowsTheCommand()
    {
        m_bus.stop();
        expectManualInstall();
    }

private:
    void expectManualInstall()
    {
        InstallRun run(m_fixture.dialog.get());

        clickCheckButton();

        QCOMPARE(run.messages.requests.size(), 3);
        const MessageRequest& box = run.messages.requests[2];
        QCOMPARE(box.icon, MessageIcon::Information);
        const QStringList lines = box.text.split(QLatin1Char('\n'));
        QVERIFY2(lines.contains(m_packagePath), qPrintable(box.text));
        // Its form follows the user's groups (see PackageInstallReportTest).
        QVERIFY2(lines.contains(update::packageInstallCommand(m_packagePath, userGroupNames())),
                 qPrintable(box.text));
        QVERIFY(box.text.contains(QStringLiteral("Signatur bestätigt")));
        QCOMPARE(lastMemoLines(2), QStringList({kNoService, kKeptFile + m_packagePath}));
        QCOMPARE(run.setupEnded.size(), 0);
        QCOMPARE(run.restarted.size(), 0);
        QVERIFY(run.shell.started.isEmpty());
        QVERIFY(run.shell.openedUrls.isEmpty());
        QVERIFY(m_fixture.dialog->isVisible());
        QVERIFY(QFile::exists(m_packagePath));
    }

    // The contrast of the label's text colour with the ground it is drawn on, as shown: the
    // lowest over the label's border pixels, where no letter reaches.
    static double lowestContrastAroundText(QLabel* label)
    {
        const QImage shown = label->window()->grab().toImage();
        const QRect place(label->mapTo(label->window(), QPoint(0, 0)), label->size());
        const double text = luminance(label->palette().color(QPalette::WindowText));
        double lowest = 21;
        for (int x = place.left(); x <= place.right(); ++x) {
            for (const int y : {place.top(), place.bottom()}) {
                const double ground = luminance(shown.pixelColor(x, y));
                lowest = std::min(lowest, (std::max(ground, text) + 0.05) /
                                              (std::min(ground, text) + 0.05));
            }
        }
        return lowest;
    }

    // Relative luminance of an sRGB colour.
    static double luminance(const QColor& colour)
    {
        const auto linear = [](double channel) {
            return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
               0.0722 * linear(colour.blueF());
    }

    template <typename Control> Control* control(ControlName name) const
    {
        return testing::control<Control>(m_fixture.dialog.get(), name);
    }

    void clickCheckButton() { pressCheckButton(*m_fixture.dialog); }

    // Once the service is at half its work, runs `look` and lets it finish.
    static void whenHalfway(StandInPackageKit* packageKit, const std::function<void()>& look)
    {
        packageKit->onHalfway = [packageKit, look] {
            look();
            packageKit->goOn();
        };
    }

    QStringList lastMemoLines(int count) const
    {
        const QStringList lines =
            control<QPlainTextEdit>(kInformation)->toPlainText().split(QLatin1Char('\n'));
        return lines.mid(lines.size() - count);
    }

    // Serves a newer release as a package signed by the maker; gives where the dialog saves it.
    QString publishSignedPackage()
    {
        const QByteArray package = setupBytes(5000);
        QTemporaryDir source;
        const QString signedFile = source.filePath(kPackageName);
        if (!writeFile(signedFile, package) ||
            !m_keys.maker().signRelease(signedFile, QStringLiteral("4.0.1.0")))
            qFatal("cannot sign the package");
        m_fixture.serveNewerRelease(kPackageName, HttpResponse::ok(package));
        m_fixture.server->setResponse(
            "GET", kDownloadPath + kPackageName.toUtf8() + ".minisig",
            HttpResponse::ok(readFile(signedFile + QStringLiteral(".minisig"))));
        m_fixture.dialog->trustSetupSigningKeyForTest(m_keys.maker().publicKey());
        return stagingPath(kPackageName);
    }

    PrivateSystemBus m_bus;
    UpdateDialogFixture m_fixture;
    SigningKeys m_keys;
    QString m_packagePath;
};

ZORVIK_GUI_TEST_MAIN(UpdateDialogInstallTest)
#include "UpdateDialogInstallTest.moc"
