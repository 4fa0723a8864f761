#pragma once

#include "TextFile.h"
#include "VehicleFields.h"

#include <QByteArray>
#include <QStringList>

#include <optional>

namespace zorvik {

// The vehicle data file: twelve lines without labels, one field per line, every line ended by
// CR LF. Files that users already have depend on this layout, line for line.

// The twelve lines for the fields: a blank field is written as one blank, a blank month as
// "Januar"; everything else exactly as shown. Line 12 repeats the consumption of line 8.
QStringList vehicleFileLines(const VehicleFields& fields);

// Twelve short lines take a few hundred bytes: a file far larger than this is no vehicle file and
// is refused unread.
inline constexpr qint64 kMaxVehicleFileSize = 64 * 1024;

// What a file puts into the window.
struct LoadedVehicle {
    // 1..12, or -1 when the month line gives a number outside that range.
    int registrationMonth = -1;
    // Trimmed; empty for a blank or missing line.
    QString plate;
    QString year;
    QString maker;
    QString type;
    QString consumption;
    QString weight;
    QString mileage;
    QString displacement;
    // List index; nothing when the line names no entry, and the list keeps its selection.
    std::optional<int> fuelType;
    std::optional<int> emissionNorm;
};

// Nothing for a file of fewer than two lines, which changes no field. Lines after the twelfth
// are ignored.
std::optional<LoadedVehicle> readVehicleFileLines(const QStringList& lines);

// The month number of a month line: a number of at most two characters after one leading "0"
// has been dropped ("05", "5", "13", "-1"), else the position of the month name it equals
// without regard to case, else 1. The line is not trimmed.
int monthFromText(QStringView line);

// The text without blanks: "Euro 4" and " Euro 4 " both give "Euro4".
QString removeBlanks(QStringView text);

// The file's bytes in `encoding`. When the ANSI code page cannot hold every character, or its
// bytes would begin like a byte-order mark, the file is written as UTF-8 with byte-order mark,
// which every reader of the format accepts, rather than losing or misreading the characters.
QByteArray encodeVehicleFile(const QStringList& lines, TextEncoding encoding);

struct DecodedVehicleFile {
    QStringList lines;
    TextEncoding encoding = TextEncoding::Ansi;
};
DecodedVehicleFile decodeVehicleFile(const QByteArray& bytes);

} // namespace zorvik
