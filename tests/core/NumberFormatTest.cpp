#include "NumberFormat.h"
#include "TestMain.h"

#include <QTest>

#include <cmath>

using namespace zorvik;

class NumberFormatTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void formatsWithFixedDecimals_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");

        QTest::newRow("half rounds away from zero") << 118.5 << 0 << QStringLiteral("119");
        QTest::newRow("negative half away from zero") << -118.5 << 0 << QStringLiteral("-119");
        QTest::newRow("just below 11.85 keeps 11,8")
            << 11850000.0 / 1000000.0 << 1 << QStringLiteral("11,8");
        QTest::newRow("just below a half stays below")
            << std::nextafter(0.125, 0.0) << 2 << QStringLiteral("0,12");
        QTest::newRow("2.675 is stored below the half") << 2.675 << 2 << QStringLiteral("2,67");
        QTest::newRow("zero with decimals") << 0.0 << 2 << QStringLiteral("0,00");
        QTest::newRow("carry into a new digit") << 999.96 << 1 << QStringLiteral("1000,0");
        QTest::newRow("no thousands separator")
            << 1234567.891 << 3 << QStringLiteral("1234567,891");
        QTest::newRow("small value") << 0.0004 << 3 << QStringLiteral("0,000");
        QTest::newRow("small value rounds up") << 0.0005 << 3 << QStringLiteral("0,001");
        QTest::newRow("large value") << 1.5e20 << 0 << QStringLiteral("150000000000000000000");
        QTest::newRow("negative keeps sign") << -6.8 << 2 << QStringLiteral("-6,80");
        QTest::newRow("negative rounding to zero shows zero") << -0.4 << 0 << QStringLiteral("0");
        QTest::newRow("half cent stored below the half")
            << 286.505 << 2 << QStringLiteral("286,50");
    }

    void formatsWithFixedDecimals()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        QCOMPARE(formatFixed(value, decimals), expected);
    }

    void usesTheLocaleSeparator()
    {
        QCOMPARE(formatFixed(2.5, 1, QLocale::c()), QStringLiteral("2.5"));
    }
};

ZORVIK_TEST_MAIN(NumberFormatTest)
#include "NumberFormatTest.moc"
