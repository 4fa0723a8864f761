#include "UnitConverterWindow.h"
#include "GuiTestMain.h"
#include "MessageRecorder.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using zorvik::UnitConverterWindow;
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
         {form.LEditKW, form.LEditPS, form.LEditKmh, form.LEditMph, form.LEditLiter, form.LEditGal,
          form.LEditVerbrauchL, form.LEditVerbrauchG, form.EditKm2, form.EditSeemeile})
        texts.append(edit->text());
    return texts;
}

void UnitConverterWindowTest::arrowButtonWritesTheConversionIntoTheTarget()
{
    MessageRecorder messages;
    UnitConverterWindow form;
    form.show();

    form.LEditKW->setText(QStringLiteral("100"));
    QTest::mouseClick(form.ButtonToPS, Qt::LeftButton);
    QCOMPARE(form.LEditPS->text(), QStringLiteral("136"));

    form.LEditMph->clear();
    QTest::keyClicks(form.LEditMph, QStringLiteral("100"));
    QTest::mouseClick(form.ButtonToKmh, Qt::LeftButton);
    QCOMPARE(form.LEditKmh->text(), QStringLiteral("160,93"));

    form.EditSeemeile->setText(QStringLiteral("10"));
    QTest::mouseClick(form.ButtonToKm2, Qt::LeftButton);
    QCOMPARE(form.EditKm2->text(), QStringLiteral("19"));
    QVERIFY(messages.requests.isEmpty());
}

void UnitConverterWindowTest::failureKeepsTheTargetAndTheWindow()
{
    MessageRecorder messages;
    UnitConverterWindow form;
    form.show();

    form.LEditVerbrauchL->setText(QStringLiteral("7,8"));
    form.LEditVerbrauchG->setText(QStringLiteral("0"));
    QTest::mouseClick(form.ButtonToVerbrauch, Qt::LeftButton);
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("Ungültige Eingabe oder Feld leer!")});
    QCOMPARE(messages.requests.first().icon, zorvik::MessageIcon::None);
    QCOMPARE(form.LEditVerbrauchL->text(), QStringLiteral("7,8"));

    form.LEditLiter->clear();
    QTest::mouseClick(form.ButtonToG, Qt::LeftButton);
    QCOMPARE(messages.requests.size(), 2);
    QCOMPARE(form.LEditGal->text(), QStringLiteral("0,26"));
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

    QTest::mouseClick(form.ButtonToKmh, Qt::LeftButton);
    QTest::mouseClick(form.ButtonToGal, Qt::LeftButton);
    form.LEditKW->setText(QStringLiteral("abc"));
    QVERIFY(fieldTexts(form) != startTexts);
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(fieldTexts(form), startTexts);

    QTest::mouseClick(form.ButtonToSM, Qt::LeftButton);
    QCOMPARE(form.EditSeemeile->text(), QStringLiteral("1"));
    form.hide();
    form.show();
    QCOMPARE(fieldTexts(form), startTexts);
}

void UnitConverterWindowTest::kilometreFieldTakesDigitKeysOnly()
{
    UnitConverterWindow form;
    form.show();
    form.LEditKmh->clear();
    QTest::keyClicks(form.LEditKmh, QStringLiteral("1a2,3 -4"));
    QCOMPARE(form.LEditKmh->text(), QStringLiteral("1234"));
    QTest::keyClick(form.LEditKmh, Qt::Key_Backspace);
    QCOMPARE(form.LEditKmh->text(), QStringLiteral("123"));

    form.LEditKW->clear();
    QTest::keyClicks(form.LEditKW, QStringLiteral("0,5"));
    QCOMPARE(form.LEditKW->text(), QStringLiteral("0,5"));
}

void UnitConverterWindowTest::schliessenClosesTheWindow()
{
    UnitConverterWindow form;
    form.show();
    QTest::mouseClick(form.Button9, Qt::LeftButton);
    QVERIFY(!form.isVisible());
}

ZORVIK_GUI_TEST_MAIN(UnitConverterWindowTest)

#include "UnitConverterWindowTest.moc"
