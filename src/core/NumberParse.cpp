#include "NumberParse.h"

#include "BlankText.h"

#include <QRegularExpression>

#include <cmath>

namespace zorvik {

std::optional<int> parseInteger(QStringView text)
{
    static const QRegularExpression pattern(QStringLiteral("^[+-]?[0-9]+$"));
    const QString trimmed = trimBlanks(text);
    if (!pattern.match(trimmed).hasMatch())
        return std::nullopt;
    bool ok = false;
    const int value = trimmed.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<double> parseDecimal(QStringView text, const QLocale& locale)
{
    // The locale's own parser, told to refuse group separators: a point where the locale groups
    // thousands with it is then no number at all.
    QLocale strict = locale;
    strict.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = strict.toDouble(trimBlanks(text), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace zorvik
