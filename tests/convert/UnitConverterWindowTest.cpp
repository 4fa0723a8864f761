#include "UnitConverterWindow.h"
#include "Controls.h"
#include "GuiTestMain.h"
#include "MessageRecorder.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using zorvik::convert::UnitConverterWindow;
using zorvik::testing::control;
using zorvik::testing::MessageRecorder;
using zorvik::testing::retype;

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
    for (const char* name : {"LEditKW", "LEditPS", "LEditKmh", "LEditMph", "LEditLiter", "LEditGal",
                             "LEditVerbrauchL", "LEditVerbrauchG", "EditKm2", "EditSeemeile"})
        texts.append(control<QLineEdit>(&form, name)->text());
    return texts;
}

void UnitConverterWindowTest::arrowButtonWritesTheConversionIntoTheTarget()
{
    MessageRecorder messages;
    UnitConverterWindow form;
    form.show();

    retype(control<QLineEdit>(&form, "LEditKW"), QStringLiteral("100"));
    QTest::mouseClick(control<QPushButton>(&form, "ButtonToPS"), Qt::LeftButton);
    QCOMPARE(control<QLineEdit>(&form, "LEditPS")->text(), QStringLiteral("136"));

    retype(control<QLineEdit>(&form, "LEditMph"), QStringLiteral("100"));
    QTest::mouseClick(control<QPushButton>(&form, "ButtonToKmh"), Qt::LeftButton);
    QCOMPARE(control<QLineEdit>(&form, "LEditKmh")->text(), QStringLiteral("160,93"));

    retype(control<QLineEdit>(&form, "EditSeemeile"), QStringLiteral("10"));
    QTest::mouseClick(control<QPushButton>(&form, "ButtonToKm2"), Qt::LeftButton);
    QCOMPARE(control<QLineEdit>(&form, "EditKm2")->text(), QStringLiteral("19"));
    QVERIFY(messages.requests.isEmpty());
}

void UnitConverterWindowTest::failureKeepsTheTargetAndTheWindow()
{
    MessageRecorder messages;
    UnitConverterWindow form;
    form.show();

    retype(control<QLineEdit>(&form, "LEditVerbrauchL"), QStringLiteral("7,8"));
    retype(control<QLineEdit>(&form, "LEditVerbrauchG"), QStringLiteral("0"));
    QTest::mouseClick(control<QPushButton>(&form, "ButtonToVerbrauch"), Qt::LeftButton);
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("Ungültige Eingabe oder Feld leer!")});
    QCOMPARE(messages.requests.first().icon, zorvik::MessageIcon::None);
    QCOMPARE(control<QLineEdit>(&form, "LEditVerbrauchL")->text(), QStringLiteral("7,8"));

    retype(control<QLineEdit>(&form, "LEditLiter"), QString());
    QTest::mouseClick(control<QPushButton>(&form, "ButtonToG"), Qt::LeftButton);
    QCOMPARE(messages.requests.size(), 2);
    QCOMPARE(control<QLineEdit>(&form, "LEditGal")->text(), QStringLiteral("0,26"));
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

    QTest::mouseClick(control<QPushButton>(&form, "ButtonToKmh"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(&form, "ButtonToGal"), Qt::LeftButton);
    retype(control<QLineEdit>(&form, "LEditKW"), QStringLiteral("abc"));
    QVERIFY(fieldTexts(form) != startTexts);
    QTest::mouseClick(control<QPushButton>(&form, "Button1"), Qt::LeftButton);
    QCOMPARE(fieldTexts(form), startTexts);

    QTest::mouseClick(control<QPushButton>(&form, "ButtonToSM"), Qt::LeftButton);
    QCOMPARE(control<QLineEdit>(&form, "EditSeemeile")->text(), QStringLiteral("1"));
    form.hide();
    form.show();
    QCOMPARE(fieldTexts(form), startTexts);
}

void UnitConverterWindowTest::kilometreFieldTakesDigitKeysOnly()
{
    UnitConverterWindow form;
    form.show();
    retype(control<QLineEdit>(&form, "LEditKmh"), QStringLiteral("1a2,3 -4"));
    QCOMPARE(control<QLineEdit>(&form, "LEditKmh")->text(), QStringLiteral("1234"));
    QTest::keyClick(control<QLineEdit>(&form, "LEditKmh"), Qt::Key_Backspace);
    QCOMPARE(control<QLineEdit>(&form, "LEditKmh")->text(), QStringLiteral("123"));

    retype(control<QLineEdit>(&form, "LEditKW"), QStringLiteral("0,5"));
    QCOMPARE(control<QLineEdit>(&form, "LEditKW")->text(), QStringLiteral("0,5"));
}

void UnitConverterWindowTest::schliessenClosesTheWindow()
{
    UnitConverterWindow form;
    form.show();
    QTest::mouseClick(control<QPushButton>(&form, "Button9"), Qt::LeftButton);
    QVERIFY(!form.isVisible());
}

ZORVIK_GUI_TEST_MAIN(UnitConverterWindowTest)

#include "UnitConverterWindowTest.moc"
