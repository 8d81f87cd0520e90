#pragma once

#include "BillingCycle.h"
#include "CalendarDate.h"
#include "RecordList.h"

#include <string>
#include <string_view>
#include <vector>

// Moving the payment dates of self-renewing subscriptions up to today.
namespace RollForward {

struct RolledDates {
    std::string renewal;      // the next payment, for "Auto Renews"
    std::string lastPayment;  // one cycle before it, for "Last Payment Date"
};

// A renewal before today moves, in whole cycles, to the first date that is today or later;
// a renewal today or later stays. Cycles of months keep the renewal's day: the stored last
// payment only lends its day when a short month cut the renewal down to the month's last
// day (01/31 -> 02/28 keeps rolling on the 31st); an unreadable one lends nothing.
// Throws std::invalid_argument when the renewal text cannot be read or a date would leave
// the years 1 to 9999.
RolledDates Update(BillingCycle cycle, std::string_view renewal, std::string_view lastPayment, CalendarDate today);
RolledDates UpdateMonthly(std::string_view renewal, std::string_view lastPayment, CalendarDate today);
RolledDates UpdateAnnually(std::string_view renewal, std::string_view lastPayment, CalendarDate today);

// A payment of the renewal due: it becomes the last payment, and the renewal moves one
// cycle ahead with the same day rules. Throws as Update does.
RolledDates MarkPaid(BillingCycle cycle, std::string_view renewal, std::string_view lastPayment);

// The day of the month that cycles of months roll on: the renewal's own day, or the stored
// last payment's later day when a short month cut the renewal down to its last day.
// Throws as Update does when the renewal cannot be read.
int DayKept(std::string_view renewal, std::string_view lastPayment);

struct Outcome {
    bool changed = false;                // some text is different now
    RecordList skipped;                  // rows whose dates could not be read
};

// Rolls every self-renewing record with a known cycle in place and pads each to `columns` keys.
Outcome UpdateAll(RecordList& records, std::size_t columns, CalendarDate today);

}  // namespace RollForward
