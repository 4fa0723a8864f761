#include "GuiTestMain.h"
#include "MainWindow.h"
#include "MessageRecorder.h"
#include "ShellRecorder.h"
#include "VehicleLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace zorvik;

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

struct Vehicle {
    int fuel = Benzin;
    int norm = 5; // Euro 6
    int month = 1;
    QString year = QStringLiteral("2015");
    QString ccm = QStringLiteral("1598");
    QString co2 = QStringLiteral("130");
    QString weight = QStringLiteral("0");
    QString consumption;
};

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

// Faults brought into a vehicle that computed fine, in the order the checks meet them.
enum class Fault {
    NoMonth,
    YearBlank,
    Year1929,
    DisplacementBlank,
    DisplacementNotANumber,
    Co2AndConsumptionMissing,
    Co2WrongSeparator,
    WeightNotANumber,
    YearAndDisplacement,
};

} // namespace

Q_DECLARE_METATYPE(Vehicle)
Q_DECLARE_METATYPE(Fault)

class MainWindowTaxTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void vehicles_data();
    void vehicles();
    void electricNote_data();
    void electricNote();
    void co2ComputedFirstWhenBlank();
    void failures_data();
    void failures();
    void failureFromOhneCent();
    void newEmptiesExplanation();

private:
    void choose(QComboBox* list, int index);
    void type(QLineEdit* edit, const QString& text);
    void enter(const Vehicle& vehicle);
    void clickTax() { QTest::mouseClick(m_window->calculateTaxButton, Qt::LeftButton); }
    void clickOhneCent() { QTest::mouseClick(m_window->withoutCents, Qt::LeftButton); }

    testing::ShellRecorder m_shell; // the window's start must not start the real checker
    std::unique_ptr<testing::MessageRecorder> m_messages;
    std::unique_ptr<MainWindow> m_window;
};

void MainWindowTaxTest::init()
{
    m_messages = std::make_unique<testing::MessageRecorder>();
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void MainWindowTaxTest::cleanup()
{
    m_window.reset();
    m_messages.reset();
}

void MainWindowTaxTest::choose(QComboBox* list, int index)
{
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentIndex(), index);
}

void MainWindowTaxTest::type(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    QCOMPARE(edit->text(), text);
}

void MainWindowTaxTest::enter(const Vehicle& vehicle)
{
    choose(m_window->fuelType, vehicle.fuel);
    choose(m_window->emissionNorm, vehicle.norm);
    choose(m_window->registrationMonthList, vehicle.month - 1);
    type(m_window->registrationYear, vehicle.year);
    type(m_window->displacement, vehicle.ccm);
    type(m_window->co2PerKm, vehicle.co2);
    type(m_window->weight, vehicle.weight);
    type(m_window->consumption, vehicle.consumption);
}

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
                          "16 × 2,00 € (Hubraum) + 35 g × 2,00 € (CO2) = 102,00 €");
    QTest::newRow("Diesel 2022")
        << vehicle(Diesel, 5, 3, "2022", "1968", "140") << "286,-"
        << "286,50"
        << QStringLiteral("Diesel, Erstzulassung ab 2021: 9,50 € je angefangene 100 ccm, CO2 über "
                          "95 g/km in Stufen von 2,00 € bis 4,00 € je g/km\n"
                          "20 × 9,50 € (Hubraum) + 20 g × 2,00 € + 20 g × 2,20 € + 5 g × 2,50 € "
                          "(CO2) = 286,50 €");
    QTest::newRow("Autogas June 2009")
        << vehicle(Autogas, 3, 6, "2009", "1400", "150") << "94,-"
        << "94,50"
        << QStringLiteral("Autogas, Euro 4, Erstzulassung vor Juli 2009: 6,75 € je angefangene "
                          "100 ccm\n"
                          "14 × 6,75 € (Hubraum) = 94,50 €");
    QTest::newRow("Diesel Euro 1 before July 2009")
        << vehicle(Diesel, 0, 6, "2009", "1588", "150") << "437,-"
        << "437,60"
        << QStringLiteral("Diesel, Euro 1, Erstzulassung vor Juli 2009: 27,35 € je angefangene "
                          "100 ccm\n"
                          "16 × 27,35 € (Hubraum) = 437,60 €");
    QTest::newRow("Elektro 2001 kg")
        << vehicle(Elektro, 5, 1, "2022", "0", "0", "2001") << "62,-"
        << "62,00"
        << kElectricRates +
               QStringLiteral("Je angefangene 200 kg: 10 × 11,25 € + 1 × 12,02 € = 124,52 €, "
                              "halbiert und auf volle Euro abgerundet = 62,00 €") +
               kElectricExemptionEnd;
    QTest::newRow("Elektro weight 0")
        << vehicle(Elektro, 5, 1, "2022", "0", "0", "0") << "0,-"
        << "0,00"
        << kElectricRates + QStringLiteral("Gesamtgewicht 0 kg = 0,00 €") + kElectricExemptionEnd;
}

void MainWindowTaxTest::vehicles()
{
    QFETCH(Vehicle, vehicle);
    QFETCH(QString, withoutCents);
    QFETCH(QString, withCents);
    QFETCH(QString, explanation);

    enter(vehicle);
    QStringList shownBehindMessages;
    m_messages->onPresent = [&](const MessageRequest&) {
        shownBehindMessages.append(m_window->taxResult->text());
    };

    QVERIFY(m_window->withoutCents->isChecked());
    clickTax();
    QCOMPARE(m_window->taxResult->text(), withoutCents);
    QCOMPARE(m_window->taxResult->toolTip(), explanation);
    // A screen reader speaks it as the field's description.
    QCOMPARE(m_window->taxResult->accessibleDescription(), explanation);

    clickOhneCent();
    QVERIFY(!m_window->withoutCents->isChecked());
    QCOMPARE(m_window->taxResult->text(), withCents);
    QCOMPARE(m_window->taxResult->toolTip(), explanation);

    clickOhneCent();
    QCOMPARE(m_window->taxResult->text(), withoutCents);

    // Electric cars get the note after each run, with the result already in place.
    if (vehicle.fuel == Elektro) {
        QCOMPARE(m_messages->texts(), QStringList(3, kElectricNote));
        for (const MessageRequest& request : m_messages->requests)
            QCOMPARE(request.icon, MessageIcon::Information);
        QCOMPARE(shownBehindMessages, (QStringList{withoutCents, withCents, withoutCents}));
    } else {
        QVERIFY(m_messages->requests.isEmpty());
    }
}

void MainWindowTaxTest::electricNote_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("note");

    QTest::newRow("May 2022") << 5 << "2022"
                              << "Elektrofahrzeuge mit Erstzulassung im Mai 2022 sind zehn Jahre "
                                 "lang steuerfrei, bis zum Tag vor dem zehnten Jahrestag der "
                                 "Erstzulassung im Mai 2032. Danach gilt der angezeigte "
                                 "Steuerbetrag.";
    QTest::newRow("March 2027")
        << 3 << "2027"
        << "Elektrofahrzeuge mit Erstzulassung im März 2027 sind steuerfrei "
           "bis zum 31. Dezember 2035, dem spätesten Ende der zehnjährigen "
           "Befreiung. Danach gilt der angezeigte Steuerbetrag.";
    QTest::newRow("May 2011")
        << 5 << "2011"
        << "Bei Erstzulassung im Mai 2011 entscheidet der Tag: Elektrofahrzeuge mit Erstzulassung "
           "vor dem 18. Mai 2011 waren fünf Jahre lang steuerfrei (bis Mai 2016), ab dem 18. Mai "
           "zehn Jahre lang (bis Mai 2021). Danach gilt der angezeigte Steuerbetrag.";
}

void MainWindowTaxTest::electricNote()
{
    QFETCH(int, month);
    QFETCH(QString, year);
    QFETCH(QString, note);

    Vehicle car = vehicle(Elektro, 5, month, "", "0", "0", "1800");
    car.year = year;
    enter(car);
    clickTax();

    QCOMPARE(m_window->taxResult->text(), QStringLiteral("50,-"));
    QCOMPARE(m_messages->texts(), QStringList{note});
    QCOMPARE(m_messages->requests.first().icon, MessageIcon::Information);
    QCOMPARE(m_messages->requests.first().caption, QStringLiteral("Informationen"));
}

void MainWindowTaxTest::co2ComputedFirstWhenBlank()
{
    Vehicle vehicle;
    vehicle.co2.clear();
    vehicle.consumption = QStringLiteral("5");
    enter(vehicle);

    clickTax();
    // 5 l Benzin per 100 km give 118.5 g/km, shown and taxed as 119.
    QCOMPARE(m_window->co2PerKm->text(), QStringLiteral("119"));
    QCOMPARE(m_window->taxResult->text(), QStringLiteral("80,-"));
    QVERIFY(m_messages->requests.isEmpty());
}

void MainWindowTaxTest::failures_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QStringList>("messages");

    const QString date = QStringLiteral("Bitte gültiges Zulassungsdatum (Monat/Jahr) angeben.");
    const QString year = QStringLiteral("Ungültiges Zulassungsjahr!");
    QTest::newRow("no month") << Fault::NoMonth << QStringList{date};
    QTest::newRow("year blank") << Fault::YearBlank << QStringList{date};
    QTest::newRow("year 1929") << Fault::Year1929 << QStringList{year};
    QTest::newRow("displacement blank")
        << Fault::DisplacementBlank << QStringList{QStringLiteral("Bitte Hubraum angeben!")};
    QTest::newRow("displacement not a number")
        << Fault::DisplacementNotANumber << QStringList{QStringLiteral("Ungültige Hubraumangabe!")};
    QTest::newRow("CO2 and consumption missing")
        << Fault::Co2AndConsumptionMissing
        << QStringList{QStringLiteral("Bitte geben Sie zur CO2-Berechnung mindestens einen "
                                      "Verbrauch/100 Km und die Kraftstoffart an"),
                       QStringLiteral("Bitte CO2-Ausstoß angeben!")};
    QTest::newRow("CO2 with a point")
        << Fault::Co2WrongSeparator << QStringList{QStringLiteral("Ungültige CO2-Angabe!")};
    QTest::newRow("weight not a number")
        << Fault::WeightNotANumber << QStringList{QStringLiteral("Ungültige Gewichtsangabe!")};
    QTest::newRow("first failing check only") << Fault::YearAndDisplacement << QStringList{year};
}

void MainWindowTaxTest::failures()
{
    QFETCH(Fault, fault);
    QFETCH(QStringList, messages);

    enter(Vehicle{});
    clickTax();
    const QString previous = m_window->taxResult->text();
    const QString previousExplanation = m_window->taxResult->toolTip();
    QCOMPARE(previous, QStringLiteral("102,-"));

    switch (fault) {
    case Fault::NoMonth:
        // What "Neu" leaves behind; here without emptying the result.
        m_window->registrationMonth = -1;
        break;
    case Fault::YearBlank:
        type(m_window->registrationYear, QString());
        break;
    case Fault::Year1929:
        type(m_window->registrationYear, QStringLiteral("1929"));
        break;
    case Fault::DisplacementBlank:
        type(m_window->displacement, QString());
        break;
    case Fault::DisplacementNotANumber:
        // Only digits can be typed; an opened file can bring anything.
        m_window->displacement->setText(QStringLiteral("1,5"));
        break;
    case Fault::Co2AndConsumptionMissing:
        type(m_window->co2PerKm, QString());
        type(m_window->consumption, QString());
        break;
    case Fault::Co2WrongSeparator:
        m_window->co2PerKm->setText(QStringLiteral("115.5"));
        break;
    case Fault::WeightNotANumber:
        choose(m_window->fuelType, Elektro);
        m_window->weight->setText(QStringLiteral("2,5"));
        break;
    case Fault::YearAndDisplacement:
        type(m_window->registrationYear, QStringLiteral("1929"));
        type(m_window->displacement, QString());
        break;
    }
    clickTax();

    QCOMPARE(m_messages->texts(), messages);
    QCOMPARE(m_messages->requests.last().icon, MessageIcon::Error);
    QCOMPARE(m_messages->requests.last().caption, QStringLiteral("Fehler"));
    QCOMPARE(m_window->taxResult->text(), previous);
    QCOMPARE(m_window->taxResult->toolTip(), previousExplanation);
}

void MainWindowTaxTest::failureFromOhneCent()
{
    enter(Vehicle{});
    clickTax();
    type(m_window->displacement, QString());

    clickOhneCent();
    QCOMPARE(m_messages->texts(), QStringList{QStringLiteral("Bitte Hubraum angeben!")});
    QCOMPARE(m_window->taxResult->text(), QStringLiteral("102,-"));
}

void MainWindowTaxTest::newEmptiesExplanation()
{
    enter(Vehicle{});
    clickTax();
    QVERIFY(!m_window->taxResult->toolTip().isEmpty());

    QTest::mouseClick(m_window->newButton, Qt::LeftButton);
    QVERIFY(m_window->taxResult->text().isEmpty());
    QVERIFY(m_window->taxResult->toolTip().isEmpty());
    QVERIFY(m_window->taxResult->accessibleDescription().isEmpty());
}

ZORVIK_GUI_TEST_MAIN(MainWindowTaxTest)
#include "MainWindowTaxTest.moc"
