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
    const QString separator = QRegularExpression::escape(locale.decimalPoint());
    const QRegularExpression pattern(
        QStringLiteral("^([+-]?)([0-9]*)(?:%1([0-9]*))?(?:[eE]([+-]?[0-9]+))?$").arg(separator));
    const QString trimmed = trimBlanks(text);
    const auto match = pattern.match(trimmed);
    if (!match.hasMatch() || (match.captured(2).isEmpty() && match.captured(3).isEmpty()))
        return std::nullopt;

    QString normalised = match.captured(1) + match.captured(2);
    if (!match.captured(3).isEmpty())
        normalised += QLatin1Char('.') + match.captured(3);
    if (!match.captured(4).isEmpty())
        normalised += QLatin1Char('e') + match.captured(4);
    bool ok = false;
    const double value = QLocale::c().toDouble(normalised, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace zorvik
