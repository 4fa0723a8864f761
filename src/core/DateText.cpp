#include "DateText.h"

#include <QRegularExpression>

namespace zorvik {

QString shortDateText(const QDate& date, const QLocale& locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // Qt's short formats often carry a two-digit year; a date on a sheet or sent to the server
    // should not be ambiguous.
    if (!format.contains(QLatin1String("yyyy"))) {
        static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
        format.replace(twoDigitYear, QStringLiteral("yyyy"));
    }
    return locale.toString(date, format);
}

} // namespace zorvik
