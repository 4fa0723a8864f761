#include "UpdateNoticeSchedule.h"
#include "TestMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace zorvik;
using namespace zorvik::update;

namespace {

// What the exchange file holds from a tick on; a null array means no file.
struct TickFile {
    int tick;
    QByteArray content;
};

const QString kLocalVersion = QStringLiteral("4.0.0.0");

} // namespace

Q_DECLARE_METATYPE(QList<TickFile>)

// The notice's looks at the exchange file, tick by tick, as the main window's timer runs them.
class UpdateNoticeScheduleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_folder.isValid());
        m_path = m_folder.filePath(QStringLiteral("zorvik.dat"));
        QFile::remove(m_path);
    }

    void ticks_data()
    {
        QTest::addColumn<QList<TickFile>>("files");
        QTest::addColumn<int>("noticeTick"); // 0: no notice
        QTest::addColumn<int>("lastTick");   // the tick that ends the looking

        const QByteArray equal = "4.0.0.0\r\nsetup.exe\r\nInfo";
        const QByteArray newer = "4.0.1.0\r\nsetup.exe\r\nInfo";
        QTest::newRow("no file") << QList<TickFile>{} << 0 << 4;
        QTest::newRow("equal version") << QList<TickFile>{{1, equal}} << 0 << 4;
        QTest::newRow("newer release") << QList<TickFile>{{1, newer}} << 1 << 1;
        QTest::newRow("4.1 against 4.0.0.0") << QList<TickFile>{{1, "4.1"}} << 1 << 1;
        QTest::newRow("dots only") << QList<TickFile>{{1, "...\r\nsetup.exe"}} << 0 << 1;
        QTest::newRow("empty file") << QList<TickFile>{{1, ""}} << 0 << 1;
        QTest::newRow("UTF-16 with byte-order mark")
            << QList<TickFile>{{2,
                                QByteArray("\xFF\xFE", 2) + QByteArray("4\0.\0\x31\0\r\0\n\0", 10)}}
            << 2 << 2;
        // Each of the first three ticks reads the file again.
        QTest::newRow("equal, then newer at the third look")
            << QList<TickFile>{{1, equal}, {3, newer}} << 3 << 3;
        QTest::newRow("newer only after the third look") << QList<TickFile>{{4, newer}} << 0 << 4;
        // Read whole, the first line would be a newer version; its first 64 KiB are blank.
        QTest::newRow("only the file's first 64 KiB count")
            << QList<TickFile>{{1, QByteArray(64 * 1024, ' ') + "9.9"}} << 0 << 1;
    }

    void ticks()
    {
        QFETCH(QList<TickFile>, files);
        QFETCH(int, noticeTick);
        QFETCH(int, lastTick);
        int reads = 0;
        int tick = 0;
        NoticeAction action = NoticeAction::KeepLooking;
        while (action == NoticeAction::KeepLooking) {
            ++tick;
            QVERIFY(tick <= 4);
            for (const TickFile& file : files) {
                if (file.tick == tick)
                    writeExchangeFile(file.content);
            }
            const Expected<NoticeAction> step = updateNoticeStep(
                tick, false,
                [&] {
                    ++reads;
                    return exchangeFileVersion(m_path);
                },
                [] { return kLocalVersion; });
            QVERIFY(step);
            action = *step;
        }
        QCOMPARE(tick, lastTick);
        QCOMPARE(action, noticeTick > 0 ? NoticeAction::Notify : NoticeAction::StopLooking);
        QCOMPARE(tick, noticeTick > 0 ? noticeTick : lastTick);
        // The tick that ends the looks reads nothing.
        QCOMPARE(reads, std::min(tick, kNoticeLooks));
    }

    // While the user has the update dialog open, the notice ends without looking.
    void dialogOpen_data()
    {
        QTest::addColumn<int>("tick");
        QTest::newRow("first look") << 1;
        QTest::newRow("third look") << 3;
    }

    void dialogOpen()
    {
        QFETCH(int, tick);
        writeExchangeFile("4.0.1.0\r\nsetup.exe");
        bool read = false;
        const Expected<NoticeAction> step = updateNoticeStep(
            tick, true,
            [&] {
                read = true;
                return exchangeFileVersion(m_path);
            },
            [] { return kLocalVersion; });
        QVERIFY(step);
        QCOMPARE(*step, NoticeAction::StopLooking);
        QVERIFY(!read);
    }

    // A first line that is no version: the error for the error box at every look (the caller
    // keeps looking).
    void versionThatIsNoNumber()
    {
        writeExchangeFile("<html><body>Wartung</body></html>");
        for (int tick = 1; tick <= kNoticeLooks; ++tick) {
            const Expected<NoticeAction> step = updateNoticeStep(
                tick, false, [&] { return exchangeFileVersion(m_path); },
                [] { return kLocalVersion; });
            QVERIFY(!step);
            QCOMPARE(step.error().text(),
                     QStringLiteral("'<html><body>Wartung</body></html>' ist kein gültiger "
                                    "Integerwert."));
        }
    }

private:
    void writeExchangeFile(const QByteArray& content)
    {
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(content), content.size());
    }

    QTemporaryDir m_folder;
    QString m_path;
};

ZORVIK_TEST_MAIN(UpdateNoticeScheduleTest)
#include "UpdateNoticeScheduleTest.moc"
