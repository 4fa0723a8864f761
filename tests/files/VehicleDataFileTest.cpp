#include "VehicleDataFile.h"
#include "TestMain.h"

#include <QTest>

using namespace zorvik;

namespace {

VehicleFields exampleVehicle()
{
    return {QStringLiteral("B-AB 123"), QStringLiteral("März"), QStringLiteral("2015"),
            QStringLiteral("VW"),       QStringLiteral("Golf"), QStringLiteral("Diesel"),
            QStringLiteral("Euro 6"),   QStringLiteral("4,5"),  QStringLiteral("1800"),
            QStringLiteral("15000"),    QStringLiteral("1598")};
}

QStringList lines(const char* text)
{
    return QString::fromUtf8(text).split(QLatin1Char('|'));
}

} // namespace

class VehicleDataFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void writesTheTwelveLines_data()
    {
        QTest::addColumn<VehicleFields>("fields");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("example vehicle")
            << exampleVehicle()
            << lines("B-AB 123|März|2015|VW|Golf|Diesel|Euro 6|4,5|1800|15000|1598|4,5");
        QTest::newRow("blank fields: one blank, the month Januar")
            << VehicleFields{QString(),
                             QString(),
                             QStringLiteral("  "),
                             QStringLiteral("\t"),
                             QString(),
                             QStringLiteral("Benzin"),
                             QStringLiteral("Euro 4"),
                             QString(),
                             QString(),
                             QString(),
                             QString()}
            << lines(" |Januar| | | |Benzin|Euro 4| | | | | ");
        QTest::newRow("texts kept untrimmed")
            << VehicleFields{QStringLiteral(" HH X 1 "), QStringLiteral("Mai"),
                             QStringLiteral("2020"),     QStringLiteral("Opel "),
                             QStringLiteral("Corsa"),    QStringLiteral("Elektro"),
                             QStringLiteral("Euro 6"),   QStringLiteral("0,0"),
                             QStringLiteral("1500"),     QString(),
                             QStringLiteral("0")}
            << lines(" HH X 1 |Mai|2020|Opel |Corsa|Elektro|Euro 6|0,0|1500| |0|0,0");
    }

    void writesTheTwelveLines()
    {
        QFETCH(VehicleFields, fields);
        QFETCH(QStringList, expected);
        QCOMPARE(vehicleFileLines(fields), expected);
    }

    void storesTheExampleByteForByte()
    {
        const QByteArray expected =
            "B-AB 123\r\nM\xE4rz\r\n2015\r\nVW\r\nGolf\r\nDiesel\r\nEuro 6\r\n"
            "4,5\r\n1800\r\n15000\r\n1598\r\n4,5\r\n";
        QCOMPARE(encodeVehicleFile(vehicleFileLines(exampleVehicle()), TextEncoding::Ansi),
                 expected);
    }

    void keepsTextOutsideTheAnsiCodePage_data()
    {
        QTest::addColumn<int>("encoding");
        QTest::addColumn<QByteArray>("expectedStart");
        QTest::newRow("ANSI falls back to UTF-8 with mark")
            << int(TextEncoding::Ansi)
            << QByteArray("\xEF\xBB\xBF"
                          "B-AB 123\r\nM\xC3\xA4rz");
        QTest::newRow("UTF-16 stays UTF-16") << int(TextEncoding::Utf16LE)
                                             << QByteArray("\xFF\xFE"
                                                           "B\0-\0",
                                                           6);
    }

    void keepsTextOutsideTheAnsiCodePage()
    {
        QFETCH(int, encoding);
        QFETCH(QByteArray, expectedStart);
        VehicleFields fields = exampleVehicle();
        fields.maker = QStringLiteral("Łada");
        const QByteArray bytes =
            encodeVehicleFile(vehicleFileLines(fields), static_cast<TextEncoding>(encoding));
        QVERIFY2(bytes.startsWith(expectedStart), bytes.toHex(' ').constData());
        const DecodedVehicleFile decoded = decodeVehicleFile(bytes);
        QCOMPARE(decoded.lines.value(3), QStringLiteral("Łada"));
        QCOMPARE(decoded.lines.size(), 12);
    }

    // A plate whose first character is, or whose first bytes look like, a byte-order mark.
    void platesThatLookLikeMarksSurvive_data()
    {
        QTest::addColumn<QString>("plate");
        QTest::addColumn<int>("encoding");
        QTest::addColumn<int>("storedAs");

        const QString zeroWidth = QStringLiteral("\uFEFFB-AB 1");
        const int ansi = int(TextEncoding::Ansi), utf8 = int(TextEncoding::Utf8);
        const int utf16LE = int(TextEncoding::Utf16LE), utf16BE = int(TextEncoding::Utf16BE);
        QTest::newRow("U+FEFF, UTF-8") << zeroWidth << utf8 << utf8;
        QTest::newRow("U+FEFF, UTF-16 LE") << zeroWidth << utf16LE << utf16LE;
        QTest::newRow("U+FEFF, UTF-16 BE") << zeroWidth << utf16BE << utf16BE;
        // In Windows-1252 these would be read back as UTF-16 BE, UTF-16 LE and UTF-8.
        QTest::newRow("þÿ, ANSI") << QStringLiteral("þÿX 1") << ansi << utf8;
        QTest::newRow("ÿþ, ANSI") << QStringLiteral("ÿþX 1") << ansi << utf8;
        QTest::newRow("ï»¿, ANSI") << QStringLiteral("ï»¿X 1") << ansi << utf8;
    }

    void platesThatLookLikeMarksSurvive()
    {
        QFETCH(QString, plate);
        QFETCH(int, encoding);
        QFETCH(int, storedAs);
        VehicleFields fields = exampleVehicle();
        fields.plate = plate;
        const DecodedVehicleFile decoded = decodeVehicleFile(
            encodeVehicleFile(vehicleFileLines(fields), static_cast<TextEncoding>(encoding)));
        QCOMPARE(int(decoded.encoding), storedAs);
        QCOMPARE(decoded.lines, vehicleFileLines(fields));
    }

    void decodesByTheByteOrderMark_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("encoding");
        QTest::newRow("no mark: Windows-1252")
            << QByteArray("X\r\nM\xE4rz\r\n") << int(TextEncoding::Ansi);
        QTest::newRow("UTF-8") << QByteArray("\xEF\xBB\xBFX\r\nM\xC3\xA4rz\r\n")
                               << int(TextEncoding::Utf8);
        QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFEX\0\r\0\n\0M\0\xE4\0r\0z\0\r\0\n\0", 20)
                                   << int(TextEncoding::Utf16LE);
        QTest::newRow("UTF-16 BE")
            << QByteArray("\xFE\xFF\0X\0\n\0M\0\xE4\0r\0z", 14) << int(TextEncoding::Utf16BE);
        QTest::newRow("lone CR, no final break")
            << QByteArray("X\rM\xE4rz") << int(TextEncoding::Ansi);
    }

    void decodesByTheByteOrderMark()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, encoding);
        const DecodedVehicleFile decoded = decodeVehicleFile(bytes);
        QCOMPARE(int(decoded.encoding), encoding);
        QCOMPARE(decoded.lines, (QStringList{QStringLiteral("X"), QStringLiteral("März")}));
    }

    void readsTheFields_data()
    {
        QTest::addColumn<QStringList>("fileLines");
        QTest::addColumn<QStringList>("expectedTexts"); // plate, year, maker, type, consumption,
                                                        // weight, mileage, displacement
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("fuelType");     // -1: list unchanged
        QTest::addColumn<int>("emissionNorm"); // -1: list unchanged

        QTest::newRow("example")
            << lines("B-AB 123|März|2015|VW|Golf|Diesel|Euro 6|4,5|1800|15000|1598|4,5")
            << lines("B-AB 123|2015|VW|Golf|4,5|1800|15000|1598") << 3 << 0 << 5;
        QTest::newRow("blank lines empty their fields, blank lists stay")
            << lines(" |Januar| | | | | | | | | | ") << lines("|||||||") << 1 << -1 << -1;
        QTest::newRow("two lines")
            << lines(" hh-x 9 |Mai") << lines("hh-x 9|||||||") << 5 << -1 << -1;
        QTest::newRow("eleven lines: no consumption")
            << lines("A|1|2019|M|T|Benzin|Euro 5|6,1|1400|9000|1200")
            << lines("A|2019|M|T||1400|9000|1200") << 1 << 1 << 4;
        QTest::newRow("line 12 decides the consumption")
            << lines("A|1|2019|M|T|Autogas|Euro 5|6,1|1400|9000|1200| 7,0 ")
            << lines("A|2019|M|T|7,0|1400|9000|1200") << 1 << 2 << 4;
        QTest::newRow("lines after the twelfth ignored")
            << lines("A|12|2019|M|T|Elektro|Euro 1|6,1|1400|9000|1200|6,1|Benzin|Euro 3")
            << lines("A|2019|M|T|6,1|1400|9000|1200") << 12 << 3 << 0;
        QTest::newRow("fuel in lower case or with a blank stays")
            << lines("A|1|2019|M|T|diesel|Euro5|||||") << lines("A|2019|M|T||||") << 1 << -1 << 4;
        QTest::newRow("fuel with trailing blank, norm with leading blank")
            << lines("A|1|2019|M|T|Diesel | Euro 5|||||") << lines("A|2019|M|T||||") << 1 << -1
            << 4;
        QTest::newRow("norm in lower case stays")
            << lines("A|1|2019|M|T|Benzin|euro 5|||||") << lines("A|2019|M|T||||") << 1 << 1 << -1;
        QTest::newRow("month 13: no valid month")
            << lines("A|13") << lines("A|||||||") << -1 << -1 << -1;
        QTest::newRow("month 00: no valid month")
            << lines("A|00") << lines("A|||||||") << -1 << -1 << -1;
        QTest::newRow("month -1: no valid month")
            << lines("A|-1") << lines("A|||||||") << -1 << -1 << -1;
    }

    void readsTheFields()
    {
        QFETCH(QStringList, fileLines);
        QFETCH(QStringList, expectedTexts);
        QFETCH(int, month);
        QFETCH(int, fuelType);
        QFETCH(int, emissionNorm);

        const std::optional<LoadedVehicle> vehicle = readVehicleFileLines(fileLines);
        QVERIFY(vehicle);
        QCOMPARE((QStringList{vehicle->plate, vehicle->year, vehicle->maker, vehicle->type,
                              vehicle->consumption, vehicle->weight, vehicle->mileage,
                              vehicle->displacement}),
                 expectedTexts);
        QCOMPARE(vehicle->registrationMonth, month);
        QCOMPARE(vehicle->fuelType.value_or(-1), fuelType);
        QCOMPARE(vehicle->emissionNorm.value_or(-1), emissionNorm);
    }

    void ignoresFilesOfFewerThanTwoLines()
    {
        QVERIFY(!readVehicleFileLines({}));
        QVERIFY(!readVehicleFileLines({QStringLiteral("B-AB 123")}));
        QVERIFY(!readVehicleFileLines(decodeVehicleFile("B-AB 123\r\n").lines));
    }

    void roundTripRestoresTheFields()
    {
        const VehicleFields fields = exampleVehicle();
        const QByteArray bytes = encodeVehicleFile(vehicleFileLines(fields), TextEncoding::Ansi);
        const std::optional<LoadedVehicle> vehicle =
            readVehicleFileLines(decodeVehicleFile(bytes).lines);
        QVERIFY(vehicle);
        QCOMPARE(vehicle->plate, fields.plate);
        QCOMPARE(vehicle->registrationMonth, 3);
        QCOMPARE(vehicle->year, fields.year);
        QCOMPARE(vehicle->maker, fields.maker);
        QCOMPARE(vehicle->type, fields.type);
        QCOMPARE(vehicle->fuelType, std::optional<int>(0));
        QCOMPARE(vehicle->emissionNorm, std::optional<int>(5));
        QCOMPARE(vehicle->consumption, fields.consumption);
        QCOMPARE(vehicle->weight, fields.weight);
        QCOMPARE(vehicle->mileage, fields.mileage);
        QCOMPARE(vehicle->displacement, fields.displacement);
    }

    void readsTheMonth_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("month");
        QTest::newRow("3") << QStringLiteral("3") << 3;
        QTest::newRow("03") << QStringLiteral("03") << 3;
        QTest::newRow("10") << QStringLiteral("10") << 10;
        QTest::newRow("13 passed on") << QStringLiteral("13") << 13;
        QTest::newRow("00") << QStringLiteral("00") << 0;
        QTest::newRow("-1") << QStringLiteral("-1") << -1;
        QTest::newRow("+5") << QStringLiteral("+5") << 5;
        QTest::newRow("three digits are no month") << QStringLiteral("100") << 1;
        QTest::newRow("005") << QStringLiteral("005") << 5;
        QTest::newRow("blank before a number") << QStringLiteral(" 5") << 1;
        QTest::newRow("März") << QStringLiteral("März") << 3;
        QTest::newRow("MÄRZ") << QStringLiteral("MÄRZ") << 3;
        QTest::newRow("mai") << QStringLiteral("mai") << 5;
        QTest::newRow("Dezember") << QStringLiteral("Dezember") << 12;
        QTest::newRow("name with blank after") << QStringLiteral("Mai ") << 1;
        QTest::newRow("no month name") << QStringLiteral("Maerz") << 1;
        QTest::newRow("empty") << QString() << 1;
        QTest::newRow("0 alone") << QStringLiteral("0") << 1;
    }

    void readsTheMonth()
    {
        QFETCH(QString, line);
        QFETCH(int, month);
        QCOMPARE(monthFromText(line), month);
    }

    void removesBlanks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("inside") << QStringLiteral("Euro 4") << QStringLiteral("Euro4");
        QTest::newRow("around and inside")
            << QStringLiteral("  Eu ro 6 \t") << QStringLiteral("Euro6");
        QTest::newRow("only blanks") << QStringLiteral(" \t ") << QString();
        QTest::newRow("nothing to remove") << QStringLiteral("Euro5") << QStringLiteral("Euro5");
    }

    void removesBlanks()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(removeBlanks(text), expected);
    }
};

ZORVIK_TEST_MAIN(VehicleDataFileTest)
#include "VehicleDataFileTest.moc"
