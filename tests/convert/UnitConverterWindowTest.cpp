#include "UnitConverterWindow.h"
#include "Controls.h"
#include "ConverterControls.h"
#include "GuiTestMain.h"
#include "MessageRecorder.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <iterator>

using namespace zorvik::testing::ConverterControls;
using zorvik::convert::UnitConverterWindow;
using zorvik::testing::control;
using zorvik::testing::ControlName;
using zorvik::testing::MessageRecorder;
using zorvik::testing::retype;

namespace {

// The fields row by row, left before right.
const ControlName kFields[] = {kKilowatts,       kHorsepower,   kKilometres,     kMiles,
                               kLitres,          kGallons,      kLitresPer100Km, kMilesPerGallon,
                               kKilometresAtSea, kNauticalMiles};

// What every field shows after a showing or a reset, in the order of kFields.
const QStringList kStartTexts{
    QStringLiteral("1"), QStringLiteral("1,36"), QStringLiteral("1"), QStringLiteral("0,621"),
    QStringLiteral("1"), QStringLiteral("0,26"), QStringLiteral("1"), QStringLiteral("235,214"),
    QStringLiteral("1"), QStringLiteral("0,54")};

// One row per arrow button: the field it reads, the field it writes and what a typed value gives.
// Every result differs from the target's start text, so a button that converted the other way or
// wrote another row's field would show.
struct Arrow {
    const char* pair;
    ControlName button;
    const char* direction;
    ControlName source;
    ControlName target;
    const char* input;
    const char* result;
};

const Arrow kArrows[] = {
    {"KW 100 > PS", kToHorsepowerButton, ">", kKilowatts, kHorsepower, "100", "136"},
    {"PS 150 < KW", kToKilowattsButton, "<", kHorsepower, kKilowatts, "150", "110"},
    {"Km 100 > Meilen", kToMilesButton, ">", kKilometres, kMiles, "100", "62"},
    {"Meilen 100 < Km", kToKilometresButton, "<", kMiles, kKilometres, "100", "160,93"},
    {"Liter 50 > Gallonen", kToGallonsButton, ">", kLitres, kGallons, "50", "13,0"},
    {"Gallonen 10 < Liter", kToLitresButton, "<", kGallons, kLitres, "10", "37,9"},
    {"Liter/100Km 5 > MPG", kToMilesPerGallonButton, ">", kLitresPer100Km, kMilesPerGallon, "5",
     "47,0"},
    {"MPG 30 < Liter/100Km", kToLitresPer100KmButton, "<", kMilesPerGallon, kLitresPer100Km, "30",
     "7,8"},
    {"Km 100 > Seemeile", kToNauticalMilesButton, ">", kKilometresAtSea, kNauticalMiles, "100",
     "54"},
    {"Seemeile 10 < Km", kToKilometresAtSeaButton, "<", kNauticalMiles, kKilometresAtSea, "10",
     "19"},
};

qsizetype fieldIndex(ControlName field)
{
    return std::find(std::begin(kFields), std::end(kFields), field) - std::begin(kFields);
}

QStringList fieldTexts(const UnitConverterWindow& form)
{
    QStringList texts;
    for (ControlName field : kFields)
        texts.append(control<QLineEdit>(&form, field)->text());
    return texts;
}

} // namespace

class UnitConverterWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void arrowWritesItsConversionIntoItsTargetOnly_data();
    void arrowWritesItsConversionIntoItsTargetOnly();
    void everyArrowOfTheWindowHasARow();
    void kilometresToMilesAndBackLoseALittle();
    void failureKeepsTheTargetAndTheWindow();
    void everyShowingAndResetRestoreTheStartTexts();
    void kilometreFieldTakesDigitKeysOnly();
    void schliessenClosesTheWindow();
};

void UnitConverterWindowTest::arrowWritesItsConversionIntoItsTargetOnly_data()
{
    QTest::addColumn<ControlName>("button");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<ControlName>("source");
    QTest::addColumn<ControlName>("target");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("result");

    for (const Arrow& arrow : kArrows) {
        QTest::newRow(arrow.pair) << arrow.button << QString::fromLatin1(arrow.direction)
                                  << arrow.source << arrow.target
                                  << QString::fromLatin1(arrow.input)
                                  << QString::fromLatin1(arrow.result);
    }
}

void UnitConverterWindowTest::arrowWritesItsConversionIntoItsTargetOnly()
{
    QFETCH(ControlName, button);
    QFETCH(QString, direction);
    QFETCH(ControlName, source);
    QFETCH(ControlName, target);
    QFETCH(QString, input);
    QFETCH(QString, result);

    MessageRecorder messages;
    UnitConverterWindow form;
    form.show();
    auto* arrow = control<QPushButton>(&form, button);
    auto* sourceField = control<QLineEdit>(&form, source);
    auto* targetField = control<QLineEdit>(&form, target);
    // The arrow points from its source to its target.
    QCOMPARE(arrow->text(), direction);
    QCOMPARE(targetField->x() > sourceField->x(), direction == QLatin1String(">"));

    retype(sourceField, input);
    QTest::mouseClick(arrow, Qt::LeftButton);

    QStringList expected = kStartTexts;
    expected[fieldIndex(source)] = input;
    expected[fieldIndex(target)] = result;
    QCOMPARE(fieldTexts(form), expected);
    QVERIFY(messages.requests.isEmpty());
}

void UnitConverterWindowTest::everyArrowOfTheWindowHasARow()
{
    UnitConverterWindow form;
    QSet<QString> arrowsInTheWindow;
    for (const QPushButton* button : form.findChildren<QPushButton*>()) {
        if (button->text() == QLatin1String("<") || button->text() == QLatin1String(">"))
            arrowsInTheWindow.insert(button->objectName());
    }
    QSet<QString> arrowsInTheTable;
    for (const Arrow& arrow : kArrows)
        arrowsInTheTable.insert(arrow.button);
    QCOMPARE(arrowsInTheTable.size(), qsizetype(std::size(kArrows)));
    QCOMPARE(arrowsInTheWindow, arrowsInTheTable);
}

void UnitConverterWindowTest::kilometresToMilesAndBackLoseALittle()
{
    UnitConverterWindow form;
    form.show();
    retype(control<QLineEdit>(&form, kKilometres), QStringLiteral("100"));
    QTest::mouseClick(control<QPushButton>(&form, kToMilesButton), Qt::LeftButton);
    QCOMPARE(control<QLineEdit>(&form, kMiles)->text(), QStringLiteral("62"));
    // The miles shown are converted back, not the exact 62,1.
    QTest::mouseClick(control<QPushButton>(&form, kToKilometresButton), Qt::LeftButton);
    QCOMPARE(control<QLineEdit>(&form, kKilometres)->text(), QStringLiteral("99,78"));
}

void UnitConverterWindowTest::failureKeepsTheTargetAndTheWindow()
{
    MessageRecorder messages;
    UnitConverterWindow form;
    form.show();

    retype(control<QLineEdit>(&form, kLitresPer100Km), QStringLiteral("7,8"));
    retype(control<QLineEdit>(&form, kMilesPerGallon), QStringLiteral("0"));
    QTest::mouseClick(control<QPushButton>(&form, kToLitresPer100KmButton), Qt::LeftButton);
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("Ungültige Eingabe oder Feld leer!")});
    QCOMPARE(messages.requests.first().icon, zorvik::MessageIcon::None);
    QCOMPARE(control<QLineEdit>(&form, kLitresPer100Km)->text(), QStringLiteral("7,8"));

    retype(control<QLineEdit>(&form, kLitres), QString());
    QTest::mouseClick(control<QPushButton>(&form, kToGallonsButton), Qt::LeftButton);
    QCOMPARE(messages.requests.size(), 2);
    QCOMPARE(control<QLineEdit>(&form, kGallons)->text(), QStringLiteral("0,26"));

    // A point where German writes a comma is no number here.
    retype(control<QLineEdit>(&form, kMiles), QStringLiteral("1.000"));
    QTest::mouseClick(control<QPushButton>(&form, kToKilometresButton), Qt::LeftButton);
    QCOMPARE(messages.requests.size(), 3);
    QCOMPARE(control<QLineEdit>(&form, kKilometres)->text(), QStringLiteral("1"));
    QVERIFY(form.isVisible());
}

void UnitConverterWindowTest::everyShowingAndResetRestoreTheStartTexts()
{
    MessageRecorder messages;
    UnitConverterWindow form;
    form.show();
    QCOMPARE(fieldTexts(form), kStartTexts);

    QTest::mouseClick(control<QPushButton>(&form, kToKilometresButton), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(&form, kToMilesPerGallonButton), Qt::LeftButton);
    retype(control<QLineEdit>(&form, kKilowatts), QStringLiteral("abc"));
    QVERIFY(fieldTexts(form) != kStartTexts);
    QTest::mouseClick(control<QPushButton>(&form, kResetButton), Qt::LeftButton);
    QCOMPARE(fieldTexts(form), kStartTexts);

    QTest::mouseClick(control<QPushButton>(&form, kToNauticalMilesButton), Qt::LeftButton);
    QCOMPARE(control<QLineEdit>(&form, kNauticalMiles)->text(), QStringLiteral("1"));
    form.hide();
    form.show();
    QCOMPARE(fieldTexts(form), kStartTexts);
}

void UnitConverterWindowTest::kilometreFieldTakesDigitKeysOnly()
{
    UnitConverterWindow form;
    form.show();
    retype(control<QLineEdit>(&form, kKilometres), QStringLiteral("1a2,3 -4"));
    QCOMPARE(control<QLineEdit>(&form, kKilometres)->text(), QStringLiteral("1234"));
    QTest::keyClick(control<QLineEdit>(&form, kKilometres), Qt::Key_Backspace);
    QCOMPARE(control<QLineEdit>(&form, kKilometres)->text(), QStringLiteral("123"));

    retype(control<QLineEdit>(&form, kKilowatts), QStringLiteral("0,5"));
    QCOMPARE(control<QLineEdit>(&form, kKilowatts)->text(), QStringLiteral("0,5"));
}

void UnitConverterWindowTest::schliessenClosesTheWindow()
{
    UnitConverterWindow form;
    form.show();
    QTest::mouseClick(control<QPushButton>(&form, kCloseButton), Qt::LeftButton);
    QVERIFY(!form.isVisible());
}

ZORVIK_GUI_TEST_MAIN(UnitConverterWindowTest)

#include "UnitConverterWindowTest.moc"
