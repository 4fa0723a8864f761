#include "NumberFormat.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace zorvik {

namespace {

// |value| as 18 significant decimal digits d1 d2 ... with value = 0.d1d2... × 10^exponent.
struct DecimalExpansion {
    std::string digits;
    int exponent = 1;

    // The digit standing at the place 10^place, zero outside the 18 digits.
    char digitAt(int place) const
    {
        const int index = exponent - 1 - place;
        if (index < 0 || index >= static_cast<int>(digits.size()))
            return '0';
        return digits[static_cast<std::size_t>(index)];
    }
};

DecimalExpansion expand(double magnitude)
{
    if (magnitude == 0.0)
        return {std::string(18, '0'), 1};
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17e", magnitude);
    const std::string text(buffer);
    const auto ePos = text.find('e');
    return {text.substr(0, 1) + text.substr(2, ePos - 2), std::stoi(text.substr(ePos + 1)) + 1};
}

// Adds one unit in the last place of a string of decimal digits.
void incrementDigits(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

} // namespace

QString formatFixed(double value, int decimals, const QLocale& locale)
{
    if (!std::isfinite(value))
        return locale.toString(value);

    const DecimalExpansion expansion = expand(std::fabs(value));
    const int highestPlace = std::max(expansion.exponent, 1) - 1;

    std::string digits; // integer digits followed by `decimals` fraction digits
    for (int place = highestPlace; place >= -decimals; --place)
        digits += expansion.digitAt(place);
    if (expansion.digitAt(-decimals - 1) >= '5')
        incrementDigits(digits);

    const std::size_t integerLength = digits.size() - static_cast<std::size_t>(decimals);
    std::string integerPart = digits.substr(0, integerLength);
    const std::string fractionPart = digits.substr(integerLength);
    const auto firstSignificant = integerPart.find_first_not_of('0');
    integerPart =
        firstSignificant == std::string::npos ? "0" : integerPart.substr(firstSignificant);

    QString text = QString::fromStdString(integerPart);
    if (decimals > 0)
        text += locale.decimalPoint() + QString::fromStdString(fractionPart);
    const bool showsZero = digits.find_first_not_of('0') == std::string::npos;
    if (value < 0 && !showsZero)
        text.prepend(QLatin1Char('-'));
    return text;
}

} // namespace zorvik
