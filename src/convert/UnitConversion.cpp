#include "UnitConversion.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cmath>

namespace zorvik::convert {

namespace {

// One way of each pair uses a rounded factor, the other the exact unit definition, so a round
// trip does not return the start value exactly. 235.214 is its own inverse for consumption.
constexpr std::array<Conversion, 10> kConversions{{
    {Field::Kilowatt, Field::Horsepower, 1.36, false, 0, 2},
    {Field::Horsepower, Field::Kilowatt, 0.73549875, false, 0, 2},
    {Field::Kilometres, Field::Miles, 0.621, false, 0, 3},
    {Field::Miles, Field::Kilometres, 1.609344, false, 2, 2},
    {Field::Litres, Field::Gallons, 0.26, false, 1, 2},
    {Field::Gallons, Field::Litres, 3.785411784, false, 1, 1},
    {Field::LitresPer100Km, Field::MilesPerGallon, 235.214, true, 1, 3},
    {Field::MilesPerGallon, Field::LitresPer100Km, 235.214, true, 1, 3},
    {Field::KilometresAtSea, Field::NauticalMiles, 0.54, false, 0, 0},
    {Field::NauticalMiles, Field::KilometresAtSea, 1.85, false, 0, 0},
}};

// One conversion from every field, in the order of the fields, so a field finds its own.
constexpr bool conversionsInFieldOrder()
{
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        if (kConversions[i].source != kFields[i])
            return false;
    }
    return kConversions.size() == kFields.size();
}
static_assert(conversionsInFieldOrder());

constexpr std::array<Field, 5> kLeftFields{Field::Kilowatt, Field::Kilometres, Field::Litres,
                                           Field::LitresPer100Km, Field::KilometresAtSea};

bool isLeftField(Field field)
{
    return std::find(kLeftFields.begin(), kLeftFields.end(), field) != kLeftFields.end();
}

} // namespace

const Conversion& conversionBetween(Field source, Field target)
{
    const Conversion& conversion = kConversions[static_cast<std::size_t>(source)];
    // The window converts a field only into its neighbour; another pair is a wiring error.
    Q_ASSERT(conversion.target == target);
    Q_UNUSED(target);
    return conversion;
}

std::optional<ConvertedValue> applyConversion(const Conversion& conversion, double input)
{
    if (conversion.reciprocal && input == 0.0)
        return std::nullopt;
    const double result =
        conversion.reciprocal ? conversion.factor / input : input * conversion.factor;
    if (!std::isfinite(result))
        return std::nullopt;
    return ConvertedValue{result,
                          input > 1 ? conversion.decimalsAboveOne : conversion.decimalsOtherwise};
}

QString resetText(Field field, const QLocale& locale)
{
    if (isLeftField(field))
        return QStringLiteral("1");
    for (const Conversion& conversion : kConversions) {
        if (conversion.target == field && isLeftField(conversion.source)) {
            QLocale plain = locale;
            plain.setNumberOptions(QLocale::OmitGroupSeparator);
            return plain.toString(conversion.factor, 'f', QLocale::FloatingPointShortest);
        }
    }
    return QString();
}

} // namespace zorvik::convert
