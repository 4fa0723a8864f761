#include "NumberParse.h"
#include "TestMain.h"

#include <QTest>

using namespace zorvik;

class NumberParseTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parsesIntegers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("value");

        QTest::newRow("plain") << QStringLiteral("1598") << true << 1598;
        QTest::newRow("blanks around") << QStringLiteral(" 42\t") << true << 42;
        QTest::newRow("signs") << QStringLiteral("-7") << true << -7;
        QTest::newRow("largest") << QStringLiteral("2147483647") << true << 2147483647;
        QTest::newRow("too large") << QStringLiteral("2147483648") << false << 0;
        QTest::newRow("decimal") << QStringLiteral("1,5") << false << 0;
        QTest::newRow("thousands separator") << QStringLiteral("1.000") << false << 0;
        QTest::newRow("inner blank") << QStringLiteral("1 000") << false << 0;
        QTest::newRow("empty") << QString() << false << 0;
        QTest::newRow("letters") << QStringLiteral("12a") << false << 0;
    }

    void parsesIntegers()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, value);
        const auto parsed = parseInteger(text);
        QCOMPARE(parsed.has_value(), valid);
        if (valid)
            QCOMPARE(*parsed, value);
    }

    void parsesDecimalsInGerman_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("value");

        QTest::newRow("comma") << QStringLiteral("5,7") << true << 5.7;
        QTest::newRow("whole") << QStringLiteral("8") << true << 8.0;
        QTest::newRow("blanks around") << QStringLiteral("  0,5 ") << true << 0.5;
        QTest::newRow("negative") << QStringLiteral("-5") << true << -5.0;
        QTest::newRow("leading separator") << QStringLiteral(",5") << true << 0.5;
        QTest::newRow("exponent") << QStringLiteral("1,5E2") << true << 150.0;
        QTest::newRow("point refused") << QStringLiteral("5.7") << false << 0.0;
        QTest::newRow("thousands refused") << QStringLiteral("1.000") << false << 0.0;
        QTest::newRow("thousands with decimals refused")
            << QStringLiteral("1.000,5") << false << 0.0;
        QTest::newRow("separator alone") << QStringLiteral(",") << false << 0.0;
        QTest::newRow("empty") << QString() << false << 0.0;
        QTest::newRow("blanks only") << QStringLiteral("   ") << false << 0.0;
        QTest::newRow("text") << QStringLiteral("abc") << false << 0.0;
        QTest::newRow("overflow") << QStringLiteral("1E999") << false << 0.0;
        QTest::newRow("infinity") << QStringLiteral("inf") << false << 0.0;
        QTest::newRow("not a number") << QStringLiteral("nan") << false << 0.0;
        QTest::newRow("two separators") << QStringLiteral("5,7,1") << false << 0.0;
    }

    void parsesDecimalsInGerman()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(double, value);
        const auto parsed = parseDecimal(text);
        QCOMPARE(parsed.has_value(), valid);
        if (valid)
            QCOMPARE(*parsed, value);
    }

    void pointIsTheSeparatorInEnglish()
    {
        QCOMPARE(parseDecimal(QStringLiteral("5.7"), QLocale(QLocale::English)), 5.7);
        QVERIFY(!parseDecimal(QStringLiteral("5,7"), QLocale(QLocale::English)));
    }
};

ZORVIK_TEST_MAIN(NumberParseTest)
#include "NumberParseTest.moc"
