#include "UnitConverterWindow.h"
#include "GuiTestMain.h"
#include "MessageRecorder.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using zorvik::convert::UnitConverterWindow;
using zorvik::testing::MessageRecorder;

class UnitConverterWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void arrowButtonWritesTheConversionIntoTheTarget();
    void failureKeepsTheTargetAndTheWindow();
    void everyShowingAndResetRestoreTheStartTexts();
    void kilometreFieldTakesDigitKeysOnly();
    void schliessenClosesTheWindow();

private:
    static QStringList fieldTexts(const UnitConverterWindow& form);
};

QStringList UnitConverterWindowTest::fieldTexts(const UnitConverterWindow& form)
{
    QStringList texts;
    for (const QLineEdit* edit :
         {form.kilowatts, form.horsepower, form.kilometres, form.miles, form.litres, form.gallons,
          form.litresPer100Km, form.milesPerGallon, form.kilometresAtSea, form.nauticalMiles})
        texts.append(edit->text());
    return texts;
}

void UnitConverterWindowTest::arrowButtonWritesTheConversionIntoTheTarget()
{
    MessageRecorder messages;
    UnitConverterWindow form;
    form.show();

    form.kilowatts->setText(QStringLiteral("100"));
    QTest::mouseClick(form.toHorsepowerButton, Qt::LeftButton);
    QCOMPARE(form.horsepower->text(), QStringLiteral("136"));

    form.miles->clear();
    QTest::keyClicks(form.miles, QStringLiteral("100"));
    QTest::mouseClick(form.toKilometresButton, Qt::LeftButton);
    QCOMPARE(form.kilometres->text(), QStringLiteral("160,93"));

    form.nauticalMiles->setText(QStringLiteral("10"));
    QTest::mouseClick(form.toKilometresAtSeaButton, Qt::LeftButton);
    QCOMPARE(form.kilometresAtSea->text(), QStringLiteral("19"));
    QVERIFY(messages.requests.isEmpty());
}

void UnitConverterWindowTest::failureKeepsTheTargetAndTheWindow()
{
    MessageRecorder messages;
    UnitConverterWindow form;
    form.show();

    form.litresPer100Km->setText(QStringLiteral("7,8"));
    form.milesPerGallon->setText(QStringLiteral("0"));
    QTest::mouseClick(form.toLitresPer100KmButton, Qt::LeftButton);
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("Ungültige Eingabe oder Feld leer!")});
    QCOMPARE(messages.requests.first().icon, zorvik::MessageIcon::None);
    QCOMPARE(form.litresPer100Km->text(), QStringLiteral("7,8"));

    form.litres->clear();
    QTest::mouseClick(form.toGallonsButton, Qt::LeftButton);
    QCOMPARE(messages.requests.size(), 2);
    QCOMPARE(form.gallons->text(), QStringLiteral("0,26"));
    QVERIFY(form.isVisible());
}

void UnitConverterWindowTest::everyShowingAndResetRestoreTheStartTexts()
{
    const QStringList startTexts{
        QStringLiteral("1"), QStringLiteral("1,36"), QStringLiteral("1"), QStringLiteral("0,621"),
        QStringLiteral("1"), QStringLiteral("0,26"), QStringLiteral("1"), QStringLiteral("235,214"),
        QStringLiteral("1"), QStringLiteral("0,54")};
    MessageRecorder messages;
    UnitConverterWindow form;
    form.show();
    QCOMPARE(fieldTexts(form), startTexts);

    QTest::mouseClick(form.toKilometresButton, Qt::LeftButton);
    QTest::mouseClick(form.toMilesPerGallonButton, Qt::LeftButton);
    form.kilowatts->setText(QStringLiteral("abc"));
    QVERIFY(fieldTexts(form) != startTexts);
    QTest::mouseClick(form.resetButton, Qt::LeftButton);
    QCOMPARE(fieldTexts(form), startTexts);

    QTest::mouseClick(form.toNauticalMilesButton, Qt::LeftButton);
    QCOMPARE(form.nauticalMiles->text(), QStringLiteral("1"));
    form.hide();
    form.show();
    QCOMPARE(fieldTexts(form), startTexts);
}

void UnitConverterWindowTest::kilometreFieldTakesDigitKeysOnly()
{
    UnitConverterWindow form;
    form.show();
    form.kilometres->clear();
    QTest::keyClicks(form.kilometres, QStringLiteral("1a2,3 -4"));
    QCOMPARE(form.kilometres->text(), QStringLiteral("1234"));
    QTest::keyClick(form.kilometres, Qt::Key_Backspace);
    QCOMPARE(form.kilometres->text(), QStringLiteral("123"));

    form.kilowatts->clear();
    QTest::keyClicks(form.kilowatts, QStringLiteral("0,5"));
    QCOMPARE(form.kilowatts->text(), QStringLiteral("0,5"));
}

void UnitConverterWindowTest::schliessenClosesTheWindow()
{
    UnitConverterWindow form;
    form.show();
    QTest::mouseClick(form.closeButton, Qt::LeftButton);
    QVERIFY(!form.isVisible());
}

ZORVIK_GUI_TEST_MAIN(UnitConverterWindowTest)

#include "UnitConverterWindowTest.moc"
