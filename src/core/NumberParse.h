#pragma once

#include <QLocale>
#include <QString>

#include <optional>

namespace zorvik {

// A decimal whole number with an optional sign that fits 32 bits; blanks around it are ignored.
std::optional<int> parseInteger(QStringView text);

// A decimal number with the locale's decimal separator only (a point is refused where the locale
// uses a comma), no thousands separators, an optional exponent; blanks around it are ignored.
std::optional<double> parseDecimal(QStringView text, const QLocale& locale = QLocale());

} // namespace zorvik
