#pragma once

#include "CalendarDate.h"
#include "SpendingSubscription.h"

#include <array>
#include <string>
#include <vector>

// What the coming twelve months cost, month by month and Type by Type: every payment from
// today to the end of the twelfth month, as the schedule places it. Today's month counts from
// today, as "Still due this month" does; a payment already made this month is no longer due.
class SpendingForecast {
public:
    static constexpr int Months = 12;

    SpendingForecast() = default;
    SpendingForecast(const std::vector<SpendingSubscription>& subscriptions, CalendarDate today);

    // The first day of a month, 0 being today's.
    CalendarDate MonthStart(int month) const;
    CalendarDate First() const { return today_; }
    CalendarDate Last() const;  // the last day of the twelfth month

    // The Types that have a payment, the most expensive over the twelve months first.
    const std::vector<std::string>& Types() const { return types_; }
    double Amount(int month, std::size_t type) const { return amounts_[type][static_cast<std::size_t>(month)]; }
    double MonthTotal(int month) const;
    double Total() const;

private:
    CalendarDate today_;
    int firstMonth_ = 1970 * 12;  // CalendarDate::monthIndex()
    std::vector<std::string> types_;
    std::vector<std::array<double, Months>> amounts_;  // by Type, as types_
};
