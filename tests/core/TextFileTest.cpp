#include "TextFile.h"
#include "TestMain.h"
#include "Windows1252.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#include <dlfcn.h>
#include <sys/stat.h>

using namespace zorvik;

namespace {

bool g_syncFails = false;

// Makes the disk fail every sync to it with EIO while it lives.
class SyncFailure {
public:
    SyncFailure() { g_syncFails = true; }
    ~SyncFailure() { g_syncFails = false; }
    SyncFailure(const SyncFailure&) = delete;
    SyncFailure& operator=(const SyncFailure&) = delete;
};

constexpr qint64 kLimit = 1024;

} // namespace

// Takes the place of the C library's fdatasync for the whole test program, Qt's calls included.
extern "C" int fdatasync(int descriptor)
{
    if (g_syncFails) {
        errno = EIO;
        return -1;
    }
    using Sync = int (*)(int);
    static const auto systemSync = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "fdatasync"));
    return systemSync(descriptor);
}

class TextFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void splitsLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("CR LF") << QStringLiteral("a\r\nb\r\n")
                               << QStringList{QStringLiteral("a"), QStringLiteral("b")};
        QTest::newRow("LF") << QStringLiteral("a\nb")
                            << QStringList{QStringLiteral("a"), QStringLiteral("b")};
        QTest::newRow("CR") << QStringLiteral("a\rb\r")
                            << QStringList{QStringLiteral("a"), QStringLiteral("b")};
        QTest::newRow("mixed with empty lines")
            << QStringLiteral("a\r\n\n\rb")
            << QStringList{QStringLiteral("a"), QString(), QString(), QStringLiteral("b")};
        QTest::newRow("LF CR is two breaks")
            << QStringLiteral("a\n\rb")
            << QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")};
        QTest::newRow("only a break") << QStringLiteral("\r\n") << QStringList{QString()};
        QTest::newRow("empty") << QString() << QStringList{};
    }

    void splitsLines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(splitLines(text), lines);
    }

    void decodesByByteOrderMark_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("encoding");

        QTest::newRow("Windows-1252")
            << QByteArray("M\xe4rz \x80") << QStringLiteral("März €") << int(TextEncoding::Ansi);
        QTest::newRow("UTF-8 with mark") << QByteArray("\xef\xbb\xbfM\xc3\xa4rz")
                                         << QStringLiteral("März") << int(TextEncoding::Utf8);
        QTest::newRow("UTF-16 LE") << QByteArray("\xff\xfeM\0\xe4\0", 6) << QStringLiteral("Mä")
                                   << int(TextEncoding::Utf16LE);
        QTest::newRow("UTF-16 BE") << QByteArray("\xfe\xff\0M\0\xe4", 6) << QStringLiteral("Mä")
                                   << int(TextEncoding::Utf16BE);
        QTest::newRow("UTF-8 without mark is read as Windows-1252")
            << QByteArray("M\xc3\xa4") << QStringLiteral("MÃ¤") << int(TextEncoding::Ansi);
    }

    void decodesByByteOrderMark()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(int, encoding);
        const DecodedText decoded = decodeText(bytes);
        QCOMPARE(decoded.text, text);
        QCOMPARE(int(decoded.encoding), encoding);
    }

    void encodesWithMarkAndRoundTrips()
    {
        const QString text = joinLinesCrLf({QStringLiteral("März"), QStringLiteral("€ 5")});
        QCOMPARE(*encodeText(text, TextEncoding::Ansi), QByteArray("M\xe4rz\r\n\x80 5\r\n"));
        for (TextEncoding encoding : {TextEncoding::Ansi, TextEncoding::Utf8, TextEncoding::Utf16LE,
                                      TextEncoding::Utf16BE}) {
            const DecodedText decoded = decodeText(*encodeText(text, encoding));
            QCOMPARE(decoded.text, text);
            QCOMPARE(decoded.encoding, encoding);
        }
        QVERIFY(encodeText(QStringLiteral("Škoda"), TextEncoding::Ansi)); // Š is in the code page
        QVERIFY(!encodeText(QStringLiteral("Łada"), TextEncoding::Ansi));
    }

    // The code page comes from Qt's ICU; without it every text would decode empty.
    void windows1252HoldsEveryByte()
    {
        QByteArray everyByte;
        for (int byte = 0; byte < 256; ++byte)
            everyByte.append(static_cast<char>(byte));
        const QString text = decodeWindows1252(everyByte);
        QCOMPARE(text.size(), 256);
        QCOMPARE(text[0x80], QChar(0x20AC));
        QCOMPARE(text[0x81], QChar(0x81)); // unassigned: the C1 control, as on Windows
        QCOMPARE(text[0x9F], QChar(0x178));
        QCOMPARE(text[0xE4], QChar(0xE4));
        QCOMPARE(encodeWindows1252(text), everyByte);
    }

    void requestBodiesCarryNoMark_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Windows-1252") << QStringLiteral("AppName=zorvik&User=Jörg")
                                      << QByteArray("AppName=zorvik&User=J\xF6rg");
        QTest::newRow("UTF-8 without mark")
            << QStringLiteral("User=Łukasz") << QByteArray("User=\xC5\x81ukasz");
        QTest::newRow("begins like a mark: UTF-8")
            << QStringLiteral("þÿ") << QByteArray("\xC3\xBE\xC3\xBF");
    }

    void requestBodiesCarryNoMark()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(encodeAnsiOrUtf8(text, Utf8Mark::Without), bytes);
    }

    void failedWriteKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("fahrzeug.txt"));
        QVERIFY(writeWholeFile(path, "old"));
        // A folder standing in the way of the temporary file's rename makes the write fail.
        const QString blocked = dir.filePath(QStringLiteral("blocked"));
        QVERIFY(QDir().mkdir(blocked));
        const Expected<void> written = writeWholeFile(blocked, "new");
        QVERIFY(!written);
        QVERIFY(!written.error().text().isEmpty());
        QCOMPARE(*readWholeFile(path, kLimit), QByteArray("old"));
        QVERIFY(writeWholeFile(path, "new"));
        QCOMPARE(*readWholeFile(path, kLimit), QByteArray("new"));
    }

    // Qt's own commit ignores a failed sync and would put the unsynced file in place.
    void failedSyncKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("fahrzeug.txt"));
        QVERIFY(writeWholeFile(path, "old"));
        {
            SyncFailure failure;
            const Expected<void> written = writeWholeFile(path, "new");
            QVERIFY(!written);
            QCOMPARE(written.error().text(), qt_error_string(EIO));
        }
        QCOMPARE(*readWholeFile(path, kLimit), QByteArray("old"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("fahrzeug.txt")});
    }

    void missingFileReportsTheReason()
    {
        const Expected<QByteArray> bytes =
            readWholeFile(QStringLiteral("/nonexistent/fahrzeug.txt"), kLimit);
        QVERIFY(!bytes);
        QCOMPARE(bytes.error().text(), qt_error_string(ENOENT));
    }

    void readsOnlySmallRegularFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("refusal"); // empty: the file is read

        QTest::newRow("at the limit") << QStringLiteral("file") << kLimit << QString();
        QTest::newRow("one byte more")
            << QStringLiteral("file") << kLimit + 1
            << QStringLiteral("Die Datei „x.txt“ ist zu groß (mehr als 1 KB) und kann nicht "
                              "geöffnet werden.");
        // Sparse: refused from its size alone, never read.
        QTest::newRow("256 MiB") << QStringLiteral("file") << qint64(256) * 1024 * 1024
                                 << QStringLiteral("Die Datei „x.txt“ ist zu groß (mehr als 1 KB) "
                                                   "und kann nicht geöffnet werden.");
        // Opening it for reading would wait for a writer.
        QTest::newRow("named pipe")
            << QStringLiteral("pipe") << qint64(0)
            << QStringLiteral(
                   "„x.txt“ ist keine gewöhnliche Datei und kann nicht geöffnet werden.");
        QTest::newRow("folder") << QStringLiteral("folder") << qint64(0)
                                << QStringLiteral("„x.txt“ ist keine gewöhnliche Datei und kann "
                                                  "nicht geöffnet werden.");
    }

    void readsOnlySmallRegularFiles()
    {
        QFETCH(QString, kind);
        QFETCH(qint64, size);
        QFETCH(QString, refusal);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("x.txt"));
        if (kind == QLatin1String("pipe")) {
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(size));
        }
        const Expected<QByteArray> bytes = readWholeFile(path, kLimit);
        QCOMPARE(bytes.hasValue(), refusal.isEmpty());
        if (bytes)
            QCOMPARE(bytes->size(), size);
        else
            QCOMPARE(bytes.error().text(), refusal);
    }
};

ZORVIK_TEST_MAIN(TextFileTest)
#include "TextFileTest.moc"
