#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace zorvik::update {

// The date for the update request's Datum field: the locale's short date format with the year
// written in full (17.12.2026 in German).
QString requestDate(const QDate& date, const QLocale& locale = QLocale());

} // namespace zorvik::update
