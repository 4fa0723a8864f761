#pragma once

#include <QLocale>
#include <QString>

namespace zorvik {

// Formats like the fixed patterns "0", "0.0", "0.00" and "0.000": `decimals` digits after the
// locale's decimal separator, no thousands separator. The value is first taken to 18 significant
// digits and then rounded half away from zero on that decimal expansion, so 118.5 gives "119" and
// the double just below 11.85 gives "11,8" with one decimal.
QString formatFixed(double value, int decimals, const QLocale& locale = QLocale());

} // namespace zorvik
