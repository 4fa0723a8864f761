#include "Clock.h"
#include "GradientFill.h"
#include "GuiTestMain.h"
#include "LinkLabel.h"
#include "MessageRecorder.h"
#include "ShellRecorder.h"
#include "UpdateDialogFixture.h"

#include <QFileInfo>
#include <QLabel>
#include <QScopeGuard>
#include <QScreen>
#include <QToolButton>
#include <QtTest>

using namespace zorvik;
using zorvik::update::UpdateDialog;
using namespace zorvik::testing;

// Showing the update dialog and asking the update server.
class UpdateDialogCheckTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_fixture.startServer(); }
    void cleanupTestCase() { m_fixture.stopServer(); }
    void init() { m_fixture.start(); }
    void cleanup() { m_fixture.stop(); }

    void showing_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("connectionLine");
        QTest::newRow("online") << true << QStringLiteral("Online");
        QTest::newRow("offline") << false << QStringLiteral("!******  Offline *****!");
    }

    void showing()
    {
        QFETCH(bool, online);
        QFETCH(QString, connectionLine);
        UpdateDialog& dialog = *m_fixture.dialog;
        dialog.hide();
        OnlineState::setOverride(online);
        dialog.show();

        QCOMPARE(m_fixture.memoLines(),
                 QStringList({connectionLine, QStringLiteral("Lokale Version: 4.0.0.0")}));
        QCOMPARE(dialog.checkButton->text(), QStringLiteral("Update finden"));
        QVERIFY(dialog.checkButton->isEnabled());
        QCOMPARE(dialog.cancelButton->text(), QStringLiteral("Beenden"));
        QCOMPARE(dialog.websiteLink->text(), update::websiteHost());
        QCOMPARE(dialog.progressBar->width(), 0);
        QCOMPARE(dialog.size(), QSize(494, 307));

        // "Beenden" closes the dialog when nothing is downloading.
        QTest::mouseClick(dialog.cancelButton, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
    }

    void offlineCheckAsksNothing()
    {
        MessageRecorder messages;
        OnlineState::setOverride(false);
        QTest::mouseClick(m_fixture.dialog->checkButton, Qt::LeftButton);
        QCOMPARE(messages.requests.size(), 1);
        QCOMPARE(messages.requests[0].caption, QStringLiteral("Fehler"));
        QCOMPARE(messages.requests[0].text,
                 QStringLiteral("Keine Internetverbindung oder Zugriff verweigert!"));
        QVERIFY(m_fixture.server->requests().isEmpty());
        QVERIFY(m_fixture.dialog->isVisible());
    }

    // The connection is lost between the button's test and the request.
    void offlineWhenSending()
    {
        MessageRecorder messages;
        OnlineState::setOverride(false);
        QVERIFY(m_fixture.dialog->postUpdateRequest().isEmpty());
        QCOMPARE(messages.requests.size(), 1);
        QCOMPARE(messages.requests[0].caption, QStringLiteral("Updater"));
        QCOMPARE(messages.requests[0].icon, MessageIcon::Warning);
        QCOMPARE(messages.requests[0].text,
                 QStringLiteral("Zugriff verweigert! Prüfen Sie Ihre Internetverbindung und "
                                "Firewalleinstellungen!"));
        QVERIFY(m_fixture.server->requests().isEmpty());
    }

    void requestCarriesTheFullForm()
    {
        MessageRecorder messages;
        const auto restoreToday = qScopeGuard([today = Clock::today()] { Clock::setToday(today); });
        Clock::setToday(QDate(2026, 12, 17));
        m_fixture.dialog->userName = QStringLiteral("Jörg & Co");
        m_fixture.server->setResponse("POST", kCheckPath, HttpResponse::ok(""));
        QTest::mouseClick(m_fixture.dialog->checkButton, Qt::LeftButton);

        QCOMPARE(m_fixture.server->requests().size(), 1);
        const HttpRequest& post = m_fixture.server->requests().first();
        QCOMPARE(post.method, QByteArray("POST"));
        QCOMPARE(post.path, kCheckPath);
        const QString appName =
            QFileInfo(QCoreApplication::applicationFilePath()).fileName().toLower();
        // Windows-1252, nothing percent-encoded.
        const QString body = QString::fromLatin1(post.body);
        const QString start =
            QStringLiteral("AppName=") + appName + QStringLiteral("&User=Jörg & Co&IP=");
        const QString end = QStringLiteral("&Datum=17.12.2026&MM_SUBMIT=Absenden");
        QVERIFY2(body.startsWith(start) && body.endsWith(end), qPrintable(body));
    }

    // How the answer is read is told by the evaluation's own test; these rows prove the wiring:
    // the lines reach the box, and the question asked is the one that follows.
    void check_data()
    {
        QTest::addColumn<HttpResponse>("answer");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("question");

        QTest::newRow("newer release")
            << HttpResponse::ok("4.0.1.0\r\nsetup.exe\r\nSchneller rechnen\r\nMit Kfz-Steuer 2026")
            << QStringList{kSearching,
                           QStringLiteral("Version online:  4.0.1.0"),
                           QStringLiteral("Schneller rechnen"),
                           QStringLiteral("Mit Kfz-Steuer 2026"),
                           QStringLiteral("Datei: ") +
                               m_fixture.downloadUrl(QStringLiteral("setup.exe")),
                           QStringLiteral("Dateigröße: 3,00 Kb")}
            << kDownloadQuestion;
        QTest::newRow("equal version")
            << HttpResponse::ok("4.0.0.0\r\nsetup.exe\r\nInfo")
            << QStringList{kSearching, QStringLiteral("Version online:  4.0.0.0"),
                           QStringLiteral("Kein Update erforderlich. Ihre Version ist aktuell.")}
            << kDownloadAnyway;
        QTest::newRow("server error")
            << HttpResponse::withStatus(500)
            << QStringList{kSearching, QStringLiteral("Keine Updateinformationen verfügbar.")}
            << QString();
        QTest::newRow("line 2 climbing up")
            << HttpResponse::ok("4.0.1.0\r\n..\\setup.exe")
            << QStringList{kSearching, QStringLiteral("Keine Versionsinformationen verfügbar.")}
            << QString();
    }

    void check()
    {
        QFETCH(HttpResponse, answer);
        QFETCH(QStringList, lines);
        QFETCH(QString, question);
        MessageRecorder messages;
        UpdateDialog& dialog = *m_fixture.dialog;
        m_fixture.serveNewerRelease(QStringLiteral("setup.exe"),
                                    HttpResponse::ok(setupBytes(3000)));
        m_fixture.server->setResponse("POST", kCheckPath, answer);

        QTest::mouseClick(dialog.checkButton, Qt::LeftButton);

        QCOMPARE(m_fixture.memoLines().mid(2), lines);
        if (question.isEmpty()) {
            QVERIFY2(messages.requests.isEmpty(),
                     qPrintable(messages.texts().join(QLatin1Char('|'))));
        } else {
            QCOMPARE(messages.texts(), QStringList{question});
            QCOMPARE(messages.requests[0].caption, QStringLiteral("Bestätigen"));
            QCOMPARE(messages.requests[0].buttons, MessageButtons::YesNo);
        }
        if (question == kDownloadAnyway) {
            const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
            QCOMPARE(messages.requests[0].topLeft,
                     QPoint(screenWidth / 2 - 150, dialog.frameGeometry().top() + 150));
        } else if (question == kDownloadQuestion) {
            QCOMPARE(messages.requests[0].topLeft, std::nullopt);
        }
        // No was answered: nothing is downloaded and the dialog stays.
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.checkButton->isEnabled());
        QVERIFY(!m_fixture.server->received("GET"));
    }

    void conversionFailureReachesTheErrorHandler()
    {
        MessageRecorder messages;
        m_fixture.serveNewerRelease(QStringLiteral("setup.exe"), HttpResponse::ok("setup"));
        m_fixture.server->setResponse("POST", kCheckPath,
                                      HttpResponse::ok("<html>\r\nsetup.exe\r\n</html>"));
        QTest::mouseClick(m_fixture.dialog->checkButton, Qt::LeftButton);

        QCOMPARE(messages.requests.size(), 1);
        QCOMPARE(messages.requests[0].icon, MessageIcon::Error);
        QCOMPARE(messages.requests[0].caption, programTitle());
        QVERIFY2(messages.requests[0].text.contains(QStringLiteral("<html>")),
                 qPrintable(messages.requests[0].text));
        QCOMPARE(m_fixture.memoLines().last(), kSearching);
        QVERIFY(m_fixture.dialog->isVisible());
    }

    void label5OpensTheWebsite()
    {
        ShellRecorder shell;
        QTest::mouseClick(m_fixture.dialog->websiteLink, Qt::LeftButton);
        QCOMPARE(shell.openedUrls,
                 QList<QUrl>{QUrl(QStringLiteral("https://") + update::websiteHost())});
    }

private:
    UpdateDialogFixture m_fixture;
};

ZORVIK_GUI_TEST_MAIN(UpdateDialogCheckTest)
#include "UpdateDialogCheckTest.moc"
