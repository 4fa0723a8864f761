#include "Clock.h"

namespace zorvik {

namespace {

std::optional<QDate>& fixedToday()
{
    static std::optional<QDate> date;
    return date;
}

} // namespace

QDate Clock::today()
{
    return fixedToday().value_or(QDate::currentDate());
}

void Clock::setToday(std::optional<QDate> date)
{
    fixedToday() = date;
}

} // namespace zorvik
