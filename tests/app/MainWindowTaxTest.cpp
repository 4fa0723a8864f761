// The vehicle tax as the main window computes and shows it.
#include "Clock.h"
#include "GuiTestMain.h"
#include "MessageRecorder.h"
#include "TaxEntryFixture.h"
#include "VehicleLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>

using namespace zorvik;
using zorvik::testing::Vehicle;

namespace {

// The vehicles below that run on electricity were first registered in January 2022.
const QString kElectricNote = QStringLiteral(
    "Elektrofahrzeuge mit Erstzulassung im Januar 2022 sind zehn Jahre lang steuerfrei, bis zum "
    "Tag vor dem zehnten Jahrestag der Erstzulassung im Januar 2032. Danach gilt der angezeigte "
    "Steuerbetrag.");
const QString kElectricRates = QStringLiteral(
    "Elektro, je angefangene 200 kg: 11,25 € bis 2000 kg, 12,02 € bis 3000 kg, 12,78 € darüber; "
    "halbiert\n");
const QString kElectricExemptionEnd = QStringLiteral(
    "\nSteuerbefreiung bis zum Tag vor dem zehnten Jahrestag der Erstzulassung im Januar 2032");

QString payable(int euros)
{
    return QStringLiteral("\nZu zahlen (auf volle Euro abgerundet, § 11 Abs. 5 KraftStG): %1 €")
        .arg(euros);
}

Vehicle vehicle(int fuel, int norm, int month, const char* year, const char* ccm, const char* co2,
                const char* weight = "0")
{
    return {fuel,
            norm,
            month,
            QString::fromUtf8(year),
            QString::fromUtf8(ccm),
            QString::fromUtf8(co2),
            QString::fromUtf8(weight),
            QString()};
}

} // namespace

Q_DECLARE_METATYPE(Vehicle)

class MainWindowTaxTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { m_entry.start(); }
    void cleanup() { m_entry.stop(); }
    void vehicles_data();
    void vehicles();
    void electricNote_data();
    void electricNote();
    void certificateFieldsNamed();
    void co2ComputedFirstWhenBlank();
    void newEmptiesExplanation();

private:
    testing::TaxEntryFixture m_entry;
};

void MainWindowTaxTest::vehicles_data()
{
    QTest::addColumn<Vehicle>("vehicle");
    QTest::addColumn<QString>("withoutCents");
    QTest::addColumn<QString>("withCents");
    QTest::addColumn<QString>("explanation");

    QTest::newRow("Benzin 2015")
        << Vehicle{} << "102,-"
        << "102,00"
        << QStringLiteral("Benzin, Erstzulassung Juli 2009 bis 2020: 2,00 € je angefangene 100 "
                          "ccm, 2,00 € je g/km CO2 über 95 g/km\n"
                          "16 × 2,00 € (Hubraum) + 35 g × 2,00 € (CO2) = 102,00 €") +
               payable(102);
    QTest::newRow("Diesel 2022")
        << vehicle(Diesel, 5, 3, "2022", "1968", "140") << "286,-"
        << "286,50"
        << QStringLiteral("Diesel, Erstzulassung ab 2021: 9,50 € je angefangene 100 ccm, CO2 über "
                          "95 g/km in Stufen von 2,00 € bis 4,00 € je g/km\n"
                          "20 × 9,50 € (Hubraum) + 20 g × 2,00 € + 20 g × 2,20 € + 5 g × 2,50 € "
                          "(CO2) = 286,50 €") +
               payable(286);
    QTest::newRow("Autogas June 2009, the lower of both")
        << vehicle(Autogas, 3, 6, "2009", "1400", "150") << "88,-"
        << "88,00"
        << QStringLiteral("Autogas, Euro 4, Erstzulassung 5. November 2008 bis 30. Juni 2009: "
                          "die niedrigere Steuer nach Hubraum oder nach CO2 (§ 18 Abs. 4a "
                          "KraftStG)\n"
                          "Nach Hubraum: 6,75 € je angefangene 100 ccm; 14 × 6,75 € (Hubraum) = "
                          "94,50 €\n"
                          "Nach CO2: 2,00 € je angefangene 100 ccm, 2,00 € je g/km CO2 über 120 "
                          "g/km; 14 × 2,00 € (Hubraum) + 30 g × 2,00 € (CO2) = 88,00 €\n"
                          "Es gilt die niedrigere Steuer nach CO2: 88,00 €") +
               payable(88);
    QTest::newRow("Diesel Euro 1 before November 2008")
        << vehicle(Diesel, 0, 6, "2008", "1588", "150") << "437,-"
        << "437,60"
        << QStringLiteral("Diesel, Euro 1, Erstzulassung vor Juli 2009: 27,35 € je angefangene "
                          "100 ccm\n"
                          "16 × 27,35 € (Hubraum) = 437,60 €") +
               payable(437);
    QTest::newRow("Elektro 2001 kg")
        << vehicle(Elektro, 5, 1, "2022", "0", "0", "2001") << "62,-"
        << "62,00"
        << kElectricRates +
               QStringLiteral("Je angefangene 200 kg: 10 × 11,25 € + 1 × 12,02 € = 124,52 €, "
                              "halbiert und auf volle Euro abgerundet = 62,00 €") +
               kElectricExemptionEnd + payable(62);
    QTest::newRow("Elektro weight 0")
        << vehicle(Elektro, 5, 1, "2022", "0", "0", "0") << "0,-"
        << "0,00"
        << kElectricRates + QStringLiteral("Gesamtgewicht 0 kg = 0,00 €") + kElectricExemptionEnd +
               payable(0);
}

void MainWindowTaxTest::vehicles()
{
    QFETCH(Vehicle, vehicle);
    QFETCH(QString, withoutCents);
    QFETCH(QString, withCents);
    QFETCH(QString, explanation);

    m_entry.enter(vehicle);
    QStringList shownBehindMessages;
    m_entry.messages->onPresent = [&](const MessageRequest&) {
        shownBehindMessages.append(m_entry.window->taxResult->text());
    };

    QVERIFY(m_entry.window->withoutCents->isChecked());
    m_entry.clickTax();
    QCOMPARE(m_entry.window->taxResult->text(), withoutCents);
    QCOMPARE(m_entry.window->taxResult->toolTip(), explanation);
    // A screen reader speaks it as the field's description.
    QCOMPARE(m_entry.window->taxResult->accessibleDescription(), explanation);

    m_entry.clickWithoutCents();
    QVERIFY(!m_entry.window->withoutCents->isChecked());
    QCOMPARE(m_entry.window->taxResult->text(), withCents);
    QCOMPARE(m_entry.window->taxResult->toolTip(), explanation);

    m_entry.clickWithoutCents();
    QCOMPARE(m_entry.window->taxResult->text(), withoutCents);

    // Electric cars get the note after each run, with the result already in place.
    if (vehicle.fuel == Elektro) {
        QCOMPARE(m_entry.messages->texts(), QStringList(3, kElectricNote));
        for (const MessageRequest& request : m_entry.messages->requests)
            QCOMPARE(request.icon, MessageIcon::Information);
        QCOMPARE(shownBehindMessages, (QStringList{withoutCents, withCents, withoutCents}));
    } else {
        QVERIFY(m_entry.messages->requests.isEmpty());
    }
}

void MainWindowTaxTest::electricNote_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("note");

    // The note tells an exemption by the window's today.
    const QDate today(2026, 12, 18);
    QTest::newRow("May 2022, running") << 5 << "2022" << today
                                       << "Elektrofahrzeuge mit Erstzulassung im Mai 2022 sind "
                                          "zehn Jahre lang steuerfrei, bis zum Tag vor dem "
                                          "zehnten Jahrestag der Erstzulassung im Mai 2032. "
                                          "Danach gilt der angezeigte Steuerbetrag.";
    QTest::newRow("May 2022, ended by June 2032")
        << 5 << "2022" << QDate(2032, 6, 1)
        << "Elektrofahrzeuge mit Erstzulassung im Mai 2022 waren zehn Jahre lang steuerfrei, bis "
           "zum Tag vor dem zehnten Jahrestag der Erstzulassung im Mai 2032. Danach gilt der "
           "angezeigte Steuerbetrag.";
    QTest::newRow("June 2011, ended") << 6 << "2011" << today
                                      << "Elektrofahrzeuge mit Erstzulassung im Juni 2011 waren "
                                         "zehn Jahre lang steuerfrei, bis zum Tag vor dem zehnten "
                                         "Jahrestag der Erstzulassung im Juni 2021. Danach gilt "
                                         "der angezeigte Steuerbetrag.";
    QTest::newRow("March 2027")
        << 3 << "2027" << today
        << "Elektrofahrzeuge mit Erstzulassung im März 2027 sind steuerfrei "
           "bis zum 31. Dezember 2035, dem spätesten Ende der zehnjährigen "
           "Befreiung. Danach gilt der angezeigte Steuerbetrag.";
    QTest::newRow("May 2011")
        << 5 << "2011" << today
        << "Bei Erstzulassung im Mai 2011 entscheidet der Tag: Elektrofahrzeuge mit Erstzulassung "
           "vor dem 18. Mai 2011 waren fünf Jahre lang steuerfrei (bis Mai 2016), ab dem 18. Mai "
           "zehn Jahre lang (bis Mai 2021). Danach gilt der angezeigte Steuerbetrag.";
    QTest::newRow("January 2031, no exemption")
        << 1 << "2031" << today
        << "Elektrofahrzeuge mit Erstzulassung im Januar 2031 sind nicht steuerfrei; die "
           "Befreiung gilt nur bei Erstzulassung bis Ende 2030. Es gilt der angezeigte "
           "Steuerbetrag.";
}

void MainWindowTaxTest::electricNote()
{
    QFETCH(int, month);
    QFETCH(QString, year);
    QFETCH(QDate, today);
    QFETCH(QString, note);

    const auto restoreToday = qScopeGuard([was = Clock::today()] { Clock::setToday(was); });
    Clock::setToday(today);
    Vehicle car = vehicle(Elektro, 5, month, "", "0", "0", "1800");
    car.year = year;
    m_entry.enter(car);
    m_entry.clickTax();

    auto* result = m_entry.window->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    QCOMPARE(result->text(), QStringLiteral("50,-"));
    QCOMPARE(m_entry.messages->texts(), QStringList{note});
    QCOMPARE(m_entry.messages->requests.first().icon, MessageIcon::Information);
    QCOMPARE(m_entry.messages->requests.first().caption, QStringLiteral("Informationen"));
}

void MainWindowTaxTest::certificateFieldsNamed()
{
    // Each value the tax needs names the field of the registration certificate that holds it.
    const std::pair<const char*, QString> fields[] = {
        {"EditMonat", QStringLiteral("Feld B: Datum der Erstzulassung")},
        {"EditJahr", QStringLiteral("Feld B: Datum der Erstzulassung")},
        {"EditCcm", QStringLiteral("Feld P.1: Hubraum in cm³")},
        {"EditCO2", QStringLiteral("Feld V.7: CO2 in g/km")},
        {"ComboBox1", QStringLiteral("Feld P.3: Kraftstoffart oder Energiequelle")},
        {"EditGewicht", QStringLiteral("Feld F.2: zulässige Gesamtmasse in kg")},
        {"ComboBox2", QStringLiteral("Feld 14.1: Schlüsselnummer der Emissionsklasse")},
    };
    for (const auto& [name, field] : fields) {
        const auto* control = m_entry.window->findChild<QWidget*>(QString::fromLatin1(name));
        QVERIFY2(control, name);
        const QString expected = QStringLiteral("Zulassungsbescheinigung Teil I, ") + field;
        QVERIFY2(control->toolTip().endsWith(expected), name);
        QCOMPARE(control->accessibleDescription(), expected);
    }
    // The norm list cuts its longest entries off; the tool tip tells the whole one first.
    auto* norms = m_entry.window->findChild<QComboBox*>(QStringLiteral("ComboBox2"));
    m_entry.choose(norms, Euro0WithoutOzoneBan);
    QCOMPARE(norms->toolTip(),
             QStringLiteral("Euro 0 ohne Ozon-Fahrverbot\nZulassungsbescheinigung "
                            "Teil I, Feld 14.1: Schlüsselnummer der "
                            "Emissionsklasse"));
    QVERIFY(!norms->accessibleDescription().contains(QStringLiteral("Ozon")));
}

void MainWindowTaxTest::co2ComputedFirstWhenBlank()
{
    Vehicle vehicle;
    vehicle.co2.clear();
    vehicle.consumption = QStringLiteral("5");
    m_entry.enter(vehicle);

    m_entry.clickTax();
    // 5 l Benzin per 100 km give 118.5 g/km, shown and taxed as 119.
    QCOMPARE(m_entry.window->co2PerKm->text(), QStringLiteral("119"));
    QCOMPARE(m_entry.window->taxResult->text(), QStringLiteral("80,-"));
    QVERIFY(m_entry.messages->requests.isEmpty());
}

void MainWindowTaxTest::newEmptiesExplanation()
{
    m_entry.enter(Vehicle{});
    m_entry.clickTax();
    QVERIFY(!m_entry.window->taxResult->toolTip().isEmpty());

    QTest::mouseClick(m_entry.window->newButton, Qt::LeftButton);
    QVERIFY(m_entry.window->taxResult->text().isEmpty());
    QVERIFY(m_entry.window->taxResult->toolTip().isEmpty());
    QVERIFY(m_entry.window->taxResult->accessibleDescription().isEmpty());
}

ZORVIK_GUI_TEST_MAIN(MainWindowTaxTest)
#include "MainWindowTaxTest.moc"
