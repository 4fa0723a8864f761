#include "BlankText.h"

namespace zorvik {

namespace {
bool isBlankChar(QChar c)
{
    return c.unicode() <= 0x20;
}
} // namespace

QString trimBlanks(QStringView text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isBlankChar(text[first]))
        ++first;
    while (last > first && isBlankChar(text[last - 1]))
        --last;
    return text.mid(first, last - first).toString();
}

bool isBlank(QStringView text)
{
    for (QChar c : text) {
        if (!isBlankChar(c))
            return false;
    }
    return true;
}

} // namespace zorvik
