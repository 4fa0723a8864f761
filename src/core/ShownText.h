#pragma once

#include <QString>

namespace zorvik {

// The longest line the program shows whole. Text from a file or from the update server can hold a
// line of any length; shown whole, it would make a message box wider than any screen and slow to
// lay out.
inline constexpr qsizetype kLongestShownLine = 300;

// The text with every line longer than kLongestShownLine cut to that length, an ellipsis marking
// the cut. Lines are separated by LF.
QString shortenLongLines(const QString& text);

} // namespace zorvik
