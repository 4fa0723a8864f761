#include "ElectricExemption.h"
#include "TestMain.h"

#include <QTest>

#include <limits>

using namespace zorvik;

Q_DECLARE_METATYPE(zorvik::ElectricExemptionKind)

namespace {

QString text(YearMonth month)
{
    if (month == YearMonth{})
        return {};
    return QStringLiteral("%1-%2").arg(month.year).arg(month.month, 2, 10, QLatin1Char('0'));
}

} // namespace

class ElectricExemptionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ends_data();
    void ends();
    void texts_data();
    void texts();
};

void ElectricExemptionTest::ends_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<ElectricExemptionKind>("kind");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("endFromThe18th");

    using enum ElectricExemptionKind;
    QTest::newRow("January 1930") << 1 << 1930 << FiveYears << "1935-01"
                                  << "";
    QTest::newRow("April 2011") << 4 << 2011 << FiveYears << "2016-04"
                                << "";
    QTest::newRow("May 2011 day decides") << 5 << 2011 << DayDecides << "2016-05"
                                          << "2021-05";
    QTest::newRow("June 2011") << 6 << 2011 << TenYears << "2021-06"
                               << "";
    QTest::newRow("May 2022") << 5 << 2022 << TenYears << "2032-05"
                              << "";
    QTest::newRow("December 2025 ends before the latest end") << 12 << 2025 << TenYears << "2035-12"
                                                              << "";
    QTest::newRow("January 2026 reaches the latest end") << 1 << 2026 << UntilLatestEnd << "2035-12"
                                                         << "";
    QTest::newRow("March 2027 ten years pass 2035") << 3 << 2027 << UntilLatestEnd << "2035-12"
                                                    << "";
    QTest::newRow("December 2030") << 12 << 2030 << UntilLatestEnd << "2035-12"
                                   << "";
    QTest::newRow("January 2031") << 1 << 2031 << None << ""
                                  << "";
    QTest::newRow("largest year") << 12 << std::numeric_limits<int>::max() << None << ""
                                  << "";
}

void ElectricExemptionTest::ends()
{
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(ElectricExemptionKind, kind);
    QFETCH(QString, end);
    QFETCH(QString, endFromThe18th);

    const ElectricExemption exemption = electricExemption(month, year);
    QCOMPARE(exemption.kind, kind);
    QCOMPARE(text(exemption.end), end);
    QCOMPARE(text(exemption.endFromThe18th), endFromThe18th);
}

void ElectricExemptionTest::texts_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("summary");

    const QDate december2026(2026, 12, 18);
    QTest::newRow("five years, ended") << 4 << 2011 << december2026
                                       << "Elektrofahrzeuge mit Erstzulassung im April 2011 waren "
                                          "fünf Jahre lang steuerfrei, bis zum Tag vor dem "
                                          "fünften Jahrestag der Erstzulassung im April 2016. "
                                          "Danach gilt der angezeigte Steuerbetrag."
                                       << "Steuerbefreiung bis zum Tag vor dem fünften Jahrestag "
                                          "der Erstzulassung im April 2016";
    QTest::newRow("five years, running in its last month")
        << 4 << 2011 << QDate(2016, 4, 30)
        << "Elektrofahrzeuge mit Erstzulassung im April 2011 sind fünf Jahre lang steuerfrei, bis "
           "zum Tag vor dem fünften Jahrestag der Erstzulassung im April 2016. Danach gilt der "
           "angezeigte Steuerbetrag."
        << "Steuerbefreiung bis zum Tag vor dem fünften Jahrestag der Erstzulassung im April 2016";
    QTest::newRow("day decides, both ended")
        << 5 << 2011 << december2026
        << "Bei Erstzulassung im Mai 2011 entscheidet der Tag: Elektrofahrzeuge mit Erstzulassung "
           "vor dem 18. Mai 2011 waren fünf Jahre lang steuerfrei (bis Mai 2016), ab dem 18. Mai "
           "zehn Jahre lang (bis Mai 2021). Danach gilt der angezeigte Steuerbetrag."
        << "Steuerbefreiung bis Mai 2016 (Erstzulassung vor dem 18. Mai 2011) oder bis Mai 2021 "
           "(ab dem 18. Mai 2011)";
    QTest::newRow("day decides, ten years running")
        << 5 << 2011 << QDate(2018, 1, 1)
        << "Bei Erstzulassung im Mai 2011 entscheidet der Tag: Elektrofahrzeuge mit Erstzulassung "
           "vor dem 18. Mai 2011 waren fünf Jahre lang steuerfrei (bis Mai 2016), ab dem 18. Mai "
           "sind sie zehn Jahre lang (bis Mai 2021). Danach gilt der angezeigte Steuerbetrag."
        << "Steuerbefreiung bis Mai 2016 (Erstzulassung vor dem 18. Mai 2011) oder bis Mai 2021 "
           "(ab dem 18. Mai 2011)";
    QTest::newRow("ten years, ended") << 6 << 2011 << december2026
                                      << "Elektrofahrzeuge mit Erstzulassung im Juni 2011 waren "
                                         "zehn Jahre lang steuerfrei, bis zum Tag vor dem zehnten "
                                         "Jahrestag der Erstzulassung im Juni 2021. Danach gilt "
                                         "der angezeigte Steuerbetrag."
                                      << "Steuerbefreiung bis zum Tag vor dem zehnten Jahrestag "
                                         "der Erstzulassung im Juni 2021";
    QTest::newRow("ten years, running") << 5 << 2022 << december2026
                                        << "Elektrofahrzeuge mit Erstzulassung im Mai 2022 sind "
                                           "zehn Jahre lang steuerfrei, bis zum Tag vor dem "
                                           "zehnten Jahrestag der Erstzulassung im Mai 2032. "
                                           "Danach gilt der angezeigte Steuerbetrag."
                                        << "Steuerbefreiung bis zum Tag vor dem zehnten Jahrestag "
                                           "der Erstzulassung im Mai 2032";
    QTest::newRow("latest end, running")
        << 3 << 2027 << december2026
        << "Elektrofahrzeuge mit Erstzulassung im März 2027 sind steuerfrei "
           "bis zum 31. Dezember 2035, dem spätesten Ende der zehnjährigen "
           "Befreiung. Danach gilt der angezeigte Steuerbetrag."
        << "Steuerbefreiung bis zum 31. Dezember 2035";
    QTest::newRow("latest end, ended")
        << 3 << 2027 << QDate(2036, 1, 1)
        << "Elektrofahrzeuge mit Erstzulassung im März 2027 waren steuerfrei "
           "bis zum 31. Dezember 2035, dem spätesten Ende der zehnjährigen "
           "Befreiung. Danach gilt der angezeigte Steuerbetrag."
        << "Steuerbefreiung bis zum 31. Dezember 2035";
    // Without an exemption the amount applies at once: no "Danach".
    QTest::newRow("none after 2030") << 1 << 2031 << december2026
                                     << "Elektrofahrzeuge mit Erstzulassung im Januar 2031 sind "
                                        "nicht steuerfrei; die Befreiung gilt nur bei "
                                        "Erstzulassung bis Ende 2030. Es gilt der angezeigte "
                                        "Steuerbetrag."
                                     << "Keine Steuerbefreiung (Erstzulassung nach 2030)";
}

void ElectricExemptionTest::texts()
{
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QDate, today);
    QFETCH(QString, note);
    QFETCH(QString, summary);

    const ElectricExemption exemption = electricExemption(month, year);
    QCOMPARE(electricCarNote(exemption, today), note);
    QCOMPARE(electricExemptionSummary(exemption), summary);
}

ZORVIK_TEST_MAIN(ElectricExemptionTest)
#include "ElectricExemptionTest.moc"
