#pragma once

#include <QDate>

#include <optional>

namespace zorvik {

// Today's date, for everything the program dates. Tests fix it, so none of them sees midnight
// pass between two readings.
class Clock {
public:
    static QDate today();
    // std::nullopt returns to the system's clock.
    static void setToday(std::optional<QDate> date);
};

} // namespace zorvik
