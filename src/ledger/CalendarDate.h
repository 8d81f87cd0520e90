#pragma once

#include <compare>

// A local calendar date. Plain fields keep it cheap to copy and compare; validity is
// checked where a date is built from outside input.
struct CalendarDate {
    int year = 1970;
    int month = 1;
    int day = 1;

    static bool isLeapYear(int year);
    static int daysInMonth(int year, int month);
    // The date with its day moved back to the month's last day when the month is shorter.
    static CalendarDate clampedToMonth(int year, int month, int day);

    bool isValid() const;

    // Months since January of year 0, for stepping and counting by months.
    int monthIndex() const { return year * 12 + month - 1; }
    // The `day` of the month at `index`, moved back to the month's last day when it is shorter.
    static CalendarDate fromMonthIndex(int index, int day = 1);

    // Days since 1 January 1970 (negative before), for stepping by days and counting them.
    long dayNumber() const;
    static CalendarDate fromDayNumber(long days);
    CalendarDate addDays(long days) const { return fromDayNumber(dayNumber() + days); }

    auto operator<=>(const CalendarDate&) const = default;
};
