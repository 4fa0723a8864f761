#include "ShownText.h"

#include <QStringList>

namespace zorvik {

QString shortenLongLines(const QString& text)
{
    if (text.size() <= kLongestShownLine)
        return text;
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.size() <= kLongestShownLine)
            continue;
        qsizetype kept = kLongestShownLine - 1;
        if (line.at(kept - 1).isHighSurrogate())
            --kept;
        line.truncate(kept);
        line += QChar(0x2026);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace zorvik
