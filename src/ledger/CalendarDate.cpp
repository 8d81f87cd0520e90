/*
 * Checks dates and converts them to month indexes and day numbers and back, so that stepping
 * becomes plain integer arithmetic. The two day-number functions are inverses and must keep the
 * same era, offset and month formulas.
 */
#include "CalendarDate.h"

#include <algorithm>

bool CalendarDate::isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int CalendarDate::daysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Zero days for an impossible month makes isValid refuse every day in it.
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

CalendarDate CalendarDate::clampedToMonth(int year, int month, int day)
{
    return {year, month, std::min(day, daysInMonth(year, month))};
}

CalendarDate CalendarDate::fromMonthIndex(int index, int day)
{
    // Index 24289 with day 31 gives year 2024, month 2, and the day is moved back to 29.
    return clampedToMonth(index / 12, index % 12 + 1, day);
}

bool CalendarDate::isValid() const
{
    return year >= 1 && year <= 9999 && day >= 1 && day <= daysInMonth(year, month);
}

// The proleptic Gregorian calendar counted in 400-year eras of 146097 days.
long CalendarDate::dayNumber() const
{
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    const long y = month <= 2 ? year - 1 : year;
    // Division truncates toward zero, so negative years are shifted first to round down.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yearOfEra = y - era * 400;
    const long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // For 1 January 1970 the era is 4 and the day of the era 135080, so 584388 + 135080 - 719468
    // gives 0.
    return era * 146097 + dayOfEra - 719468;
}

CalendarDate CalendarDate::fromDayNumber(long days)
{
    days += 719468;
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const long dayOfEra = days - era * 146097;
    const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    const long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<int>(year), month, day};
}
