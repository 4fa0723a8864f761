#include "GuiTestMain.h"
#include "MainWindow.h"
#include "MessageRecorder.h"
#include "NetworkUpdateServices.h"
#include "OnlineState.h"
#include "ProgramVersion.h"
#include "ShellRecorder.h"
#include "ShownText.h"
#include "UpdateDialog.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace zorvik;
using zorvik::update::UpdateDialog;
using namespace zorvik::testing;

namespace {

const QString kNotice = QStringLiteral("Eine neue Version Ihres Programms ist verfügbar.");

// What the exchange file holds at the start of a tick; a null array means no file.
struct TickFile {
    int tick;
    QByteArray content;
};

} // namespace

Q_DECLARE_METATYPE(QList<TickFile>)

// The update notice: the checker's start, the looks at the exchange file, the message and the
// update dialog it opens. The cases are written for the program version 4.0.0.0.
class MainWindowUpdateTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QCOMPARE(programVersion(), QStringLiteral("4.0.0.0")); }

    void init()
    {
        OnlineState::setOverride(false); // the update dialog shows without asking the system
        m_messages = std::make_unique<MessageRecorder>();
        m_window = std::make_unique<MainWindow>();
        m_update = new UpdateDialog(
            std::make_unique<update::NetworkUpdateServices>(update::updateServerHost()),
            m_window.get());
        m_window->attachWindows({nullptr, nullptr, nullptr, m_update});
    }

    void cleanup()
    {
        const QString exchangeFile = m_window->updateExchangeFilePath;
        m_window.reset();
        m_messages.reset();
        OnlineState::setOverride(std::nullopt);
        if (!exchangeFile.isEmpty())
            QFile::remove(exchangeFile);
    }

    void showingStartsTheCheckerOncePainted()
    {
        ShellRecorder shell;
        m_window->show();
        QVERIFY(shell.started.isEmpty());
        QVERIFY(!m_window->updateNoticeTimer->isActive());
        QTRY_COMPARE(shell.started.size(), 1);
        QCOMPARE(shell.started[0].first, m_window->programFolder + QStringLiteral("checkup"));
        QCOMPARE(shell.started[0].second,
                 QStringList({m_window->programFileName, QStringLiteral("true")}));
        QVERIFY(m_window->updateNoticeTimer->isActive());
        QCOMPARE(m_window->updateNoticeTimer->interval(), 5000);
        QCOMPARE(m_window->updateTicks, 0);
    }

    // When the notice looks and what it makes of the file is told by the schedule's own test;
    // these rows prove the wiring: the timer, the notice and the dialog it opens.
    void ticks_data()
    {
        QTest::addColumn<QList<TickFile>>("files");
        QTest::addColumn<int>("noticeTick"); // 0: no notice
        QTest::addColumn<int>("timerOffTick");

        const QByteArray equal = "4.0.0.0\r\nsetup.exe\r\nInfo";
        const QByteArray newer = "4.0.1.0\r\nsetup.exe\r\nInfo";
        QTest::newRow("no file") << QList<TickFile>{} << 0 << 4;
        QTest::newRow("newer release") << QList<TickFile>{{1, newer}} << 1 << 1;
        QTest::newRow("equal, then newer at the third look")
            << QList<TickFile>{{1, equal}, {3, newer}} << 3 << 3;
        QTest::newRow("dots only") << QList<TickFile>{{1, "...\r\nsetup.exe"}} << 0 << 1;
    }

    void ticks()
    {
        QFETCH(QList<TickFile>, files);
        QFETCH(int, noticeTick);
        QFETCH(int, timerOffTick);
        ShellRecorder shell;
        showWindow();
        // The test ticks by hand.
        m_window->updateNoticeTimer->setInterval(3600 * 1000);
        m_window->updateNoticeTimer->start();

        for (int tick = 1; tick <= 4 && m_window->updateNoticeTimer->isActive(); ++tick) {
            for (const TickFile& file : files) {
                if (file.tick == tick)
                    writeExchangeFile(file.content);
            }
            const bool noticeNow = tick == noticeTick;
            const DialogState dialog = tickAndCloseDialog();

            QCOMPARE(m_window->updateTicks, tick);
            QCOMPARE(m_window->updateNoticeTimer->isActive(), tick < timerOffTick);
            QCOMPARE(m_messages->requests.size(), noticeNow ? 1 : 0);
            QCOMPARE(dialog.opened, noticeNow);
            if (noticeNow) {
                const MessageRequest& notice = m_messages->requests[0];
                QCOMPARE(notice.text, kNotice);
                QCOMPARE(notice.caption, QStringLiteral("Updater"));
                QCOMPARE(notice.icon, MessageIcon::Information);
                QCOMPARE(notice.buttons, MessageButtons::Ok);
                QCOMPARE(dialog.localVersion, QStringLiteral("4.0.0.0"));
                QVERIFY(dialog.userName.isEmpty());
                QCOMPARE(dialog.lines, QStringList({QStringLiteral("!******  Offline *****!"),
                                                    QStringLiteral("Lokale Version: 4.0.0.0")}));
                return;
            }
        }
        QCOMPARE(m_window->updateTicks, timerOffTick);
    }

    // The real desktop cannot start a checker that is not there: nothing is said, the looks go on.
    void checkerCannotStart()
    {
        QVERIFY(
            !QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/checkup")));
        showWindow();
        m_window->updateNoticeTimer->setInterval(10);
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->updateNoticeTimer->isActive(), 5000);
        QCOMPARE(m_window->updateTicks, 4);
        QVERIFY(m_messages->requests.isEmpty());
    }

    // A first line that is no version: each look up to the third shows the conversion error
    // through the top-level error handler.
    void conversionFailureAtEachLook()
    {
        ShellRecorder shell;
        showWindow();
        writeExchangeFile("<html><body>Wartung</body></html>");
        m_window->updateNoticeTimer->setInterval(10);
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->updateNoticeTimer->isActive(), 5000);
        QCOMPARE(m_messages->requests.size(), 3);
        for (const MessageRequest& error : std::as_const(m_messages->requests)) {
            QCOMPARE(error.icon, MessageIcon::Error);
            QCOMPARE(error.caption, programTitle());
        }
    }

    // What the server sends reaches the conversion error's box as plain text, never as a link.
    void richTextAnswerIsShownAsPlainText()
    {
        ShellRecorder shell;
        showWindow();
        m_window->updateNoticeTimer->stop();
        const QString link = QStringLiteral("<a href=\"http://127.0.0.1:1/\">Hier klicken</a>");
        writeExchangeFile(link.toLatin1() + "\r\nsetup.exe");
        m_messages.reset();
        const RealMessageBoxes realBoxes;
        QList<Qt::TextFormat> formats;
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            formats << (label && label->text().contains(link) ? label->textFormat() : Qt::AutoText);
            box->buttons().first()->click();
        });
        closer.start(5);

        // Through the event loop, as a tick comes, so that the top-level handler catches.
        QMetaObject::invokeMethod(m_window.get(), &MainWindow::checkForUpdateNotice,
                                  Qt::QueuedConnection);

        QTRY_COMPARE(formats, QList<Qt::TextFormat>{Qt::PlainText});
        QVERIFY(shell.openedUrls.isEmpty());
    }

    void hugeFirstLineIsShownShortened()
    {
        ShellRecorder shell;
        showWindow();
        m_window->updateNoticeTimer->stop();
        writeExchangeFile(QByteArray(10 * 1024 * 1024, 'x'));
        QMetaObject::invokeMethod(m_window.get(), &MainWindow::checkForUpdateNotice,
                                  Qt::QueuedConnection);
        QTRY_COMPARE(m_messages->requests.size(), 1);
        QCOMPARE(m_messages->requests[0].icon, MessageIcon::Error);
        QVERIFY(m_messages->requests[0].text.size() <= kLongestShownLine);
    }

    // A look while the user has the update dialog open (opened from the menu during the first
    // seconds) ends the notice: nothing over the dialog, and the open dialog is not run again.
    void tickWhileTheDialogIsOpen()
    {
        ShellRecorder shell;
        showWindow();
        m_window->updateNoticeTimer->setInterval(3600 * 1000);
        m_window->updateNoticeTimer->start();
        writeExchangeFile("4.0.1.0\r\nsetup.exe\r\nInfo");
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Recursive call")));
        bool looked = false;
        QTimer::singleShot(0, m_update, [&] {
            m_window->checkForUpdateNotice();
            looked = true;
            QTest::mouseClick(m_update->cancelButton, Qt::LeftButton);
        });

        m_window->updateAction->trigger();

        QVERIFY(looked);
        QVERIFY(m_messages->requests.isEmpty());
        QVERIFY(!m_window->updateNoticeTimer->isActive());
        QVERIFY(!m_update->isVisible());
    }

    void menuOpensTheDialog()
    {
        ShellRecorder shell;
        showWindow();
        QVERIFY(m_window->updateAction->isEnabled());
        m_update->userName = QStringLiteral("left over");
        QTimer::singleShot(0, m_update,
                           [this] { QTest::mouseClick(m_update->cancelButton, Qt::LeftButton); });
        m_window->updateAction->trigger();
        QVERIFY(!m_update->isVisible());
        QCOMPARE(m_update->localVersion, QStringLiteral("4.0.0.0"));
        QVERIFY(m_update->userName.isEmpty());
    }

private:
    struct DialogState {
        bool opened = false;
        QString localVersion;
        QString userName;
        QStringList lines;
    };

    // Shown, painted and the checker started.
    void showWindow()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QTRY_VERIFY(m_window->updateNoticeTimer->isActive());
    }

    void writeExchangeFile(const QByteArray& content)
    {
        QFile file(m_window->updateExchangeFilePath);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(content), content.size());
    }

    // Runs one tick; an update dialog that it opens is looked at and closed.
    DialogState tickAndCloseDialog()
    {
        DialogState state;
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [&] {
            if (!m_update->isVisible())
                return;
            state = {true, m_update->localVersion, m_update->userName,
                     m_update->information->toPlainText().split(QLatin1Char('\n'))};
            QTest::mouseClick(m_update->cancelButton, Qt::LeftButton);
        });
        closer.start(0);
        m_window->checkForUpdateNotice();
        return state;
    }

    std::unique_ptr<MessageRecorder> m_messages;
    std::unique_ptr<MainWindow> m_window;
    UpdateDialog* m_update = nullptr;
};

ZORVIK_GUI_TEST_MAIN(MainWindowUpdateTest)
#include "MainWindowUpdateTest.moc"
