#include "ElectricTaxToday.h"
#include "TestMain.h"

#include <QTest>

using namespace zorvik;

class ElectricTaxTodayTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void today_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<bool>("exempt");
        QTest::addColumn<qint64>("todayCents");
        QTest::addColumn<QStringList>("lines");

        // A car first registered in March 2022 is exempt up to the day before March 2032's
        // anniversary: the same lines from its registration to the month the exemption ends.
        const QStringList exemptUntilMarch2032{
            QStringLiteral("Heute: 0 €, steuerfrei nach § 3d KraftStG (Steuerbefreiung bis zum "
                           "Tag vor dem zehnten Jahrestag der Erstzulassung im März 2032)."),
            QStringLiteral("Nach Ende der Steuerbefreiung, ab dem Jahrestag der Erstzulassung im "
                           "März 2032: 68,27 € im Jahr, zu zahlen 68 €.")};
        QTest::newRow("exempt for ten years")
            << 3 << 2022 << QDate(2026, 12, 18) << true << qint64(0) << exemptUntilMarch2032;
        QTest::newRow("in the month the exemption ends")
            << 3 << 2022 << QDate(2032, 3, 31) << true << qint64(0) << exemptUntilMarch2032;
        QTest::newRow("exemption ended")
            << 3 << 2014 << QDate(2026, 12, 18) << false << qint64(6827)
            << QStringList{QStringLiteral("Heute: 68,27 € im Jahr, zu zahlen 68 €; die "
                                          "Steuerbefreiung ist abgelaufen (Steuerbefreiung bis "
                                          "zum Tag vor dem zehnten Jahrestag der Erstzulassung "
                                          "im März 2024).")};
        QTest::newRow("until the latest end")
            << 6 << 2027 << QDate(2027, 6, 18) << true << qint64(0)
            << QStringList{QStringLiteral("Heute: 0 €, steuerfrei nach § 3d KraftStG "
                                          "(Steuerbefreiung bis zum 31. Dezember 2035)."),
                           QStringLiteral("Nach Ende der Steuerbefreiung, ab dem 1. Januar 2036: "
                                          "68,27 € im Jahr, zu zahlen 68 €.")};
        QTest::newRow("no exemption")
            << 1 << 2031 << QDate(2031, 2, 1) << false << qint64(6827)
            << QStringList{QStringLiteral("Heute: 68,27 € im Jahr, zu zahlen 68 €. Keine "
                                          "Steuerbefreiung (Erstzulassung nach 2030).")};
    }

    void today()
    {
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(QDate, today);
        QFETCH(bool, exempt);
        QFETCH(qint64, todayCents);
        QFETCH(QStringList, lines);
        const ElectricTaxToday tax =
            electricTaxToday(electricExemption(month, year), 6827, today, QLocale());
        QCOMPARE(tax.exemptToday, exempt);
        QCOMPARE(tax.todayCents, todayCents);
        QCOMPARE(tax.afterCents, qint64(6827));
        QCOMPARE(tax.lines, lines);
    }
};

ZORVIK_TEST_MAIN(ElectricTaxTodayTest)
#include "ElectricTaxTodayTest.moc"
