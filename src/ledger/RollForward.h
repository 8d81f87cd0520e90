#pragma once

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

// A renewal before today moves to the first date on its day that is today or later: this
// month's or the next for UpdateMonthly, the first anniversary for UpdateAnnually. A
// renewal today or later stays. The stored last payment only lends its day when a short month cut the
// renewal down to the month's last day (01/31 -> 02/28 keeps rolling on the 31st); an
// unreadable one lends nothing.
// Both throw std::invalid_argument when the renewal text cannot be read or a date would
// leave the years 1 to 9999.
RolledDates UpdateMonthly(std::string_view renewal, std::string_view lastPayment, CalendarDate today);
RolledDates UpdateAnnually(std::string_view renewal, std::string_view lastPayment, CalendarDate today);

struct Outcome {
    bool changed = false;                // some text is different now
    RecordList skipped;                  // rows whose dates could not be read
};

// Rolls every record in place and pads each to `columns` keys.
Outcome UpdateAll(RecordList& records, std::size_t columns, CalendarDate today);

}  // namespace RollForward
