// Vehicles the main window cannot tax: it names the first fault and keeps the amount it showed.
#include "GuiTestMain.h"
#include "MessageRecorder.h"
#include "TaxEntryFixture.h"
#include "VehicleLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

using namespace zorvik;
using zorvik::testing::Vehicle;

namespace {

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

Q_DECLARE_METATYPE(Fault)

class MainWindowTaxFailuresTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { m_entry.start(); }
    void cleanup() { m_entry.stop(); }
    void failures_data();
    void failures();
    void failureFromOhneCent();

private:
    testing::TaxEntryFixture m_entry;
};

void MainWindowTaxFailuresTest::failures_data()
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

void MainWindowTaxFailuresTest::failures()
{
    QFETCH(Fault, fault);
    QFETCH(QStringList, messages);

    m_entry.enter(Vehicle{});
    m_entry.clickTax();
    const QString previous = m_entry.window->taxResult->text();
    const QString previousExplanation = m_entry.window->taxResult->toolTip();
    QCOMPARE(previous, QStringLiteral("102,-"));

    switch (fault) {
    case Fault::NoMonth:
        // What "Neu" leaves behind; here without emptying the result.
        m_entry.window->registrationMonth = -1;
        break;
    case Fault::YearBlank:
        m_entry.type(m_entry.window->registrationYear, QString());
        break;
    case Fault::Year1929:
        m_entry.type(m_entry.window->registrationYear, QStringLiteral("1929"));
        break;
    case Fault::DisplacementBlank:
        m_entry.type(m_entry.window->displacement, QString());
        break;
    case Fault::DisplacementNotANumber:
        // Only digits can be typed; an opened file can bring anything.
        m_entry.window->displacement->setText(QStringLiteral("1,5"));
        break;
    case Fault::Co2AndConsumptionMissing:
        m_entry.type(m_entry.window->co2PerKm, QString());
        m_entry.type(m_entry.window->consumption, QString());
        break;
    case Fault::Co2WrongSeparator:
        m_entry.window->co2PerKm->setText(QStringLiteral("115.5"));
        break;
    case Fault::WeightNotANumber:
        m_entry.choose(m_entry.window->fuelType, Elektro);
        m_entry.window->weight->setText(QStringLiteral("2,5"));
        break;
    case Fault::YearAndDisplacement:
        m_entry.type(m_entry.window->registrationYear, QStringLiteral("1929"));
        m_entry.type(m_entry.window->displacement, QString());
        break;
    }
    m_entry.clickTax();

    QCOMPARE(m_entry.messages->texts(), messages);
    QCOMPARE(m_entry.messages->requests.last().icon, MessageIcon::Error);
    QCOMPARE(m_entry.messages->requests.last().caption, QStringLiteral("Fehler"));
    QCOMPARE(m_entry.window->taxResult->text(), previous);
    QCOMPARE(m_entry.window->taxResult->toolTip(), previousExplanation);
}

void MainWindowTaxFailuresTest::failureFromOhneCent()
{
    m_entry.enter(Vehicle{});
    m_entry.clickTax();
    m_entry.type(m_entry.window->displacement, QString());

    m_entry.clickWithoutCents();
    QCOMPARE(m_entry.messages->texts(), QStringList{QStringLiteral("Bitte Hubraum angeben!")});
    QCOMPARE(m_entry.window->taxResult->text(), QStringLiteral("102,-"));
}

ZORVIK_GUI_TEST_MAIN(MainWindowTaxFailuresTest)
#include "MainWindowTaxFailuresTest.moc"
