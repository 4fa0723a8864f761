#include "DateText.h"
#include "TestMain.h"

#include <QTest>

using namespace zorvik;

class DateTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void writesTheShortFormatWithAFourDigitYear_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("expected");

        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany)
                                << QStringLiteral("28.01.2022");
        QTest::newRow("US English")
            << QLocale(QLocale::English, QLocale::UnitedStates) << QStringLiteral("1/28/2022");
        QTest::newRow("ISO-like Swedish")
            << QLocale(QLocale::Swedish, QLocale::Sweden) << QStringLiteral("2022-01-28");
    }

    void writesTheShortFormatWithAFourDigitYear()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, expected);
        QCOMPARE(shortDateText(QDate(2022, 1, 28), locale), expected);
    }
};

ZORVIK_TEST_MAIN(DateTextTest)
#include "DateTextTest.moc"
