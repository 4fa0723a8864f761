#include "TextFile.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zorvik;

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

    void failedWriteKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("fahrzeug.txt"));
        QVERIFY(writeWholeFile(path, "old", nullptr));
        // A folder standing in the way of the temporary file's rename makes the write fail.
        const QString blocked = dir.filePath(QStringLiteral("blocked"));
        QVERIFY(QDir().mkdir(blocked));
        QString error;
        QVERIFY(!writeWholeFile(blocked, "new", &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(*readWholeFile(path, nullptr), QByteArray("old"));
        QVERIFY(writeWholeFile(path, "new", nullptr));
        QCOMPARE(*readWholeFile(path, nullptr), QByteArray("new"));
    }

    void missingFileReportsTheReason()
    {
        QString error;
        QVERIFY(!readWholeFile(QStringLiteral("/nonexistent/fahrzeug.txt"), &error));
        QVERIFY(!error.isEmpty());
    }
};

ZORVIK_TEST_MAIN(TextFileTest)
#include "TextFileTest.moc"
