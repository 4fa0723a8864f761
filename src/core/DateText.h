#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace zorvik {

// The user's short date format with a four-digit year, as the program writes dates
// (28.01.2022 in a German locale).
QString shortDateText(const QDate& date, const QLocale& locale = QLocale());

} // namespace zorvik
