#pragma once

#include "CalendarDate.h"

// A local date with the time of day, as the totals compare renewal days against "now".
struct LocalDateTime {
    CalendarDate date;
    int secondsOfDay = 0;  // 0 is 00:00:00

    auto operator<=>(const LocalDateTime&) const = default;
};
