#include "RequestDate.h"

#include <QRegularExpression>

namespace zorvik::update {

QString requestDate(const QDate& date, const QLocale& locale)
{
    // Qt's short formats carry two-digit years; the server is sent the full year.
    static const QRegularExpression year(QStringLiteral("y+"));
    QString format = locale.dateFormat(QLocale::ShortFormat);
    format.replace(year, QStringLiteral("yyyy"));
    return locale.toString(date, format);
}

} // namespace zorvik::update
