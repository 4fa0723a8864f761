#pragma once

#include <QLocale>
#include <QString>

#include <array>
#include <optional>

namespace zorvik::convert {

// The converter's fields: five rows, a metric unit on the left and the other unit on the right.
enum class Field {
    Kilowatt,
    Horsepower,
    Kilometres,
    Miles,
    Litres,
    Gallons,
    LitresPer100Km,
    MilesPerGallon,
    KilometresAtSea,
    NauticalMiles,
};

inline constexpr std::array<Field, 10> kFields{
    Field::Kilowatt,        Field::Horsepower,   Field::Kilometres,     Field::Miles,
    Field::Litres,          Field::Gallons,      Field::LitresPer100Km, Field::MilesPerGallon,
    Field::KilometresAtSea, Field::NauticalMiles};

struct Conversion {
    Field source;
    Field target;
    // The result is input × factor, or factor ÷ input for the consumption pair.
    double factor;
    bool reciprocal;
    // Decimals shown when the input is greater than 1, and otherwise.
    int decimalsAboveOne;
    int decimalsOtherwise;
};

// The conversion from one field into its neighbour in the same row, `target`; asking for another
// pair is a programming error (an assertion).
const Conversion& conversionBetween(Field source, Field target);

// A converted value and the decimals it is shown with.
struct ConvertedValue {
    double value;
    int decimals;
};

// The conversion of `input`, or nothing when the result is not a finite number (division by zero
// included).
std::optional<ConvertedValue> applyConversion(const Conversion& conversion, double input);

// What a field shows after a reset: "1" on the left, and on the right what one unit of the left
// neighbour converts to, written with the locale's decimal separator.
QString resetText(Field field, const QLocale& locale = QLocale());

} // namespace zorvik::convert
