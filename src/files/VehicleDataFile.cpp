#include "VehicleDataFile.h"

#include "BlankText.h"
#include "VehicleLists.h"

#include <algorithm>

namespace zorvik {

namespace {

constexpr int kLineCount = 12;

QString storedText(const QString& text, const QString& whenBlank)
{
    return isBlank(text) ? whenBlank : text;
}

std::optional<int> indexOf(const QStringList& entries, const QString& text)
{
    const qsizetype index = entries.indexOf(text);
    if (index < 0)
        return std::nullopt;
    return static_cast<int>(index);
}

// An optional sign and decimal digits, nothing else.
bool isWholeNumber(QStringView text)
{
    const QStringView digits =
        text.startsWith(u'+') || text.startsWith(u'-') ? text.sliced(1) : text;
    return !digits.isEmpty() && std::all_of(digits.begin(), digits.end(),
                                            [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

QStringList vehicleFileLines(const VehicleFields& fields)
{
    const QString blank = QStringLiteral(" ");
    return {
        storedText(fields.plate, blank),        storedText(fields.month, monthNames().constFirst()),
        storedText(fields.year, blank),         storedText(fields.maker, blank),
        storedText(fields.type, blank),         storedText(fields.fuelType, blank),
        storedText(fields.emissionNorm, blank), storedText(fields.consumption, blank),
        storedText(fields.weight, blank),       storedText(fields.mileage, blank),
        storedText(fields.displacement, blank), storedText(fields.consumption, blank)};
}

std::optional<LoadedVehicle> readVehicleFileLines(const QStringList& lines)
{
    if (lines.size() < 2)
        return std::nullopt;
    QStringList padded = lines.mid(0, kLineCount);
    while (padded.size() < kLineCount)
        padded.append(QStringLiteral(" "));

    LoadedVehicle vehicle;
    const int month = monthFromText(padded[1]);
    vehicle.registrationMonth = month >= 1 && month <= 12 ? month : -1;
    vehicle.plate = trimBlanks(padded[0]);
    vehicle.year = trimBlanks(padded[2]);
    vehicle.maker = trimBlanks(padded[3]);
    vehicle.type = trimBlanks(padded[4]);
    // Line 12 is applied after line 8 and so decides the consumption: a file without it leaves
    // the consumption empty.
    vehicle.consumption = trimBlanks(padded[11]);
    vehicle.weight = trimBlanks(padded[8]);
    vehicle.mileage = trimBlanks(padded[9]);
    vehicle.displacement = trimBlanks(padded[10]);
    vehicle.fuelType = indexOf(fuelTypeNames(), padded[5]);

    QStringList normsWithoutBlanks;
    for (const QString& norm : emissionNormNames())
        normsWithoutBlanks.append(removeBlanks(norm));
    vehicle.emissionNorm = indexOf(normsWithoutBlanks, removeBlanks(padded[6]));
    return vehicle;
}

int monthFromText(QStringView line)
{
    const QStringView text = line.startsWith(u'0') ? line.sliced(1) : line;
    if (text.size() < 3 && isWholeNumber(text))
        return text.toInt();
    for (qsizetype i = 0; i < monthNames().size(); ++i) {
        if (text.compare(monthNames()[i], Qt::CaseInsensitive) == 0)
            return static_cast<int>(i) + 1;
    }
    return 1;
}

QString removeBlanks(QStringView text)
{
    return trimBlanks(text).remove(QLatin1Char(' '));
}

QByteArray encodeVehicleFile(const QStringList& lines, TextEncoding encoding)
{
    const QString text = joinLinesCrLf(lines);
    if (encoding == TextEncoding::Ansi)
        return encodeAnsiOrUtf8(text, Utf8Mark::With);
    return encodeText(text, encoding).value();
}

DecodedVehicleFile decodeVehicleFile(const QByteArray& bytes)
{
    DecodedText decoded = decodeText(bytes);
    return {splitLines(decoded.text), decoded.encoding};
}

} // namespace zorvik
