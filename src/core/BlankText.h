#pragma once

#include <QString>

namespace zorvik {

// Leading and trailing spaces and control characters (everything up to U+0020) are not content:
// every emptiness test of the program uses this trimming.
QString trimBlanks(QStringView text);
bool isBlank(QStringView text);

} // namespace zorvik
