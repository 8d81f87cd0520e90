#include "CalendarDate.h"

#include <algorithm>

bool CalendarDate::isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int CalendarDate::daysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

CalendarDate CalendarDate::clampedToMonth(int year, int month, int day)
{
    return {year, month, std::min(day, daysInMonth(year, month))};
}

bool CalendarDate::isValid() const
{
    return year >= 1 && year <= 9999 && day >= 1 && day <= daysInMonth(year, month);
}
