#include "UnitConversion.h"
#include "NumberFormat.h"
#include "TestMain.h"

#include <QTest>

using zorvik::formatFixed;
using zorvik::convert::applyConversion;
using zorvik::convert::conversionBetween;
using zorvik::convert::ConvertedValue;
using zorvik::convert::Field;
using zorvik::convert::resetText;

Q_DECLARE_METATYPE(zorvik::convert::Field)

class UnitConversionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void convertsLikeTheTable_data();
    void convertsLikeTheTable();
    void refusesWhatIsNoFiniteNumber_data();
    void refusesWhatIsNoFiniteNumber();
    void resetTextsShowOneUnit_data();
    void resetTextsShowOneUnit();
    void resetTextsFollowTheLocale();
};

void UnitConversionTest::convertsLikeTheTable_data()
{
    QTest::addColumn<Field>("source");
    QTest::addColumn<Field>("target");
    QTest::addColumn<double>("input");
    QTest::addColumn<QString>("expected");

    // Shown as the window shows it, in German: decimal comma.
    QTest::newRow("KW 100 > PS") << Field::Kilowatt << Field::Horsepower << 100.0 << "136";
    QTest::newRow("KW 0,5 > PS") << Field::Kilowatt << Field::Horsepower << 0.5 << "0,68";
    QTest::newRow("KW 1 > PS, exactly 1 is not above 1")
        << Field::Kilowatt << Field::Horsepower << 1.0 << "1,36";
    QTest::newRow("KW 0 > PS") << Field::Kilowatt << Field::Horsepower << 0.0 << "0,00";
    QTest::newRow("KW -5 > PS keeps the sign")
        << Field::Kilowatt << Field::Horsepower << -5.0 << "-6,80";
    QTest::newRow("PS 150 < KW") << Field::Horsepower << Field::Kilowatt << 150.0 << "110";
    QTest::newRow("PS 1 < KW") << Field::Horsepower << Field::Kilowatt << 1.0 << "0,74";
    QTest::newRow("Km 100 > Meilen") << Field::Kilometres << Field::Miles << 100.0 << "62";
    QTest::newRow("Km 1 > Meilen") << Field::Kilometres << Field::Miles << 1.0 << "0,621";
    QTest::newRow("Meilen 100 < Km") << Field::Miles << Field::Kilometres << 100.0 << "160,93";
    QTest::newRow("Liter 50 > Gallonen") << Field::Litres << Field::Gallons << 50.0 << "13,0";
    QTest::newRow("Liter 1 > Gallonen") << Field::Litres << Field::Gallons << 1.0 << "0,26";
    QTest::newRow("Gallonen 10 < Liter") << Field::Gallons << Field::Litres << 10.0 << "37,9";
    QTest::newRow("L/100Km 5 > MPG")
        << Field::LitresPer100Km << Field::MilesPerGallon << 5.0 << "47,0";
    QTest::newRow("L/100Km 0,5 > MPG")
        << Field::LitresPer100Km << Field::MilesPerGallon << 0.5 << "470,428";
    QTest::newRow("MPG 30 < L/100Km")
        << Field::MilesPerGallon << Field::LitresPer100Km << 30.0 << "7,8";
    QTest::newRow("Km 100 > Seemeile")
        << Field::KilometresAtSea << Field::NauticalMiles << 100.0 << "54";
    QTest::newRow("Km 1 > Seemeile rounds 0,54 up")
        << Field::KilometresAtSea << Field::NauticalMiles << 1.0 << "1";
    QTest::newRow("Seemeile 10 < Km, 18,5 rounds away from zero")
        << Field::NauticalMiles << Field::KilometresAtSea << 10.0 << "19";
}

void UnitConversionTest::convertsLikeTheTable()
{
    QFETCH(Field, source);
    QFETCH(Field, target);
    QFETCH(double, input);
    QFETCH(QString, expected);

    const std::optional<ConvertedValue> result =
        applyConversion(conversionBetween(source, target), input);
    QVERIFY(result.has_value());
    QCOMPARE(formatFixed(result->value, result->decimals), expected);
}

void UnitConversionTest::refusesWhatIsNoFiniteNumber_data()
{
    QTest::addColumn<Field>("source");
    QTest::addColumn<Field>("target");
    QTest::addColumn<double>("input");

    QTest::newRow("L/100Km 0 divides by zero")
        << Field::LitresPer100Km << Field::MilesPerGallon << 0.0;
    QTest::newRow("MPG -0 divides by zero")
        << Field::MilesPerGallon << Field::LitresPer100Km << -0.0;
    QTest::newRow("result beyond the double range")
        << Field::Kilowatt << Field::Horsepower << 1.5e308;
    QTest::newRow("reciprocal beyond the double range")
        << Field::MilesPerGallon << Field::LitresPer100Km << 1e-320;
}

void UnitConversionTest::refusesWhatIsNoFiniteNumber()
{
    QFETCH(Field, source);
    QFETCH(Field, target);
    QFETCH(double, input);

    QVERIFY(!applyConversion(conversionBetween(source, target), input).has_value());
}

void UnitConversionTest::resetTextsShowOneUnit_data()
{
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("expected");

    QTest::newRow("KW") << Field::Kilowatt << "1";
    QTest::newRow("PS") << Field::Horsepower << "1,36";
    QTest::newRow("Km") << Field::Kilometres << "1";
    QTest::newRow("Meilen") << Field::Miles << "0,621";
    QTest::newRow("Liter") << Field::Litres << "1";
    QTest::newRow("Gallonen") << Field::Gallons << "0,26";
    QTest::newRow("L/100Km") << Field::LitresPer100Km << "1";
    QTest::newRow("MPG") << Field::MilesPerGallon << "235,214";
    QTest::newRow("Km at sea") << Field::KilometresAtSea << "1";
    QTest::newRow("Seemeile") << Field::NauticalMiles << "0,54";
}

void UnitConversionTest::resetTextsShowOneUnit()
{
    QFETCH(Field, field);
    QFETCH(QString, expected);

    QCOMPARE(resetText(field), expected);
}

void UnitConversionTest::resetTextsFollowTheLocale()
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QCOMPARE(resetText(Field::MilesPerGallon, english), QStringLiteral("235.214"));
    QCOMPARE(resetText(Field::Kilowatt, english), QStringLiteral("1"));
}

ZORVIK_TEST_MAIN(UnitConversionTest)

#include "UnitConversionTest.moc"
