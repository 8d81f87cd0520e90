#include "RenewalRule.h"

#include "PaymentSchedule.h"

#include <cstdio>

namespace RenewalRule {

namespace {

std::string interval(int cycles)
{
    return cycles == 1 ? std::string() : ";INTERVAL=" + std::to_string(cycles);
}

// A month that lacks the day pays on its last day. BYMONTHDAY=30 alone would skip such
// months; the last of the days from the 28th to the kept one that the month has is exactly
// the day we pay on.
std::string monthDay(int day)
{
    if (day == 31)
        return "BYMONTHDAY=-1";
    if (day == 30)
        return "BYMONTHDAY=28,29,30;BYSETPOS=-1";
    if (day == 29)
        return "BYMONTHDAY=28,29;BYSETPOS=-1";
    return "BYMONTHDAY=" + std::to_string(day);
}

// The events are all-day, so the last day is a DATE, and it is included.
std::string until(const std::optional<CalendarDate>& ends)
{
    if (!ends)
        return {};
    char text[16];
    std::snprintf(text, sizeof text, ";UNTIL=%04d%02d%02d", ends->year, ends->month, ends->day);
    return text;
}

std::string repeating(const PaymentSchedule& schedule)
{
    const BillingCycle& cycle = *schedule.Cycle();
    if (cycle.unit == BillingCycle::Unit::Days) {
        if (cycle.length % 7 == 0)
            return "FREQ=WEEKLY" + interval(cycle.length / 7);
        return "FREQ=DAILY" + interval(cycle.length);
    }
    if (cycle.length % 12 == 0) {
        // The month never changes, so only February can lack the day: 29 February is paid on
        // the 28th in common years.
        const std::string yearly = "FREQ=YEARLY" + interval(cycle.length / 12);
        return schedule.Renewal().month == 2 && schedule.DayKept() >= 29 ? yearly + ";BYMONTH=2;BYMONTHDAY=-1"
                                                                        : yearly;
    }
    return "FREQ=MONTHLY" + interval(cycle.length) + ";" + monthDay(schedule.DayKept());
}

}  // namespace

std::optional<std::string> For(const SubscriptionRecord& record)
{
    const auto schedule = PaymentSchedule::Of(record);
    if (!schedule || !schedule->RenewsByItself())
        return std::nullopt;
    return repeating(*schedule) + until(schedule->Ends());
}

}  // namespace RenewalRule
