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

// Both throw std::invalid_argument when the renewal text cannot be read.
RolledDates UpdateMonthly(std::string_view renewal, CalendarDate today);
RolledDates UpdateAnnually(std::string_view renewal, CalendarDate today);
// The date the text names, one year later when it lies before today.
CalendarDate AdjustPastDate(std::string_view dateText, CalendarDate today);

struct Outcome {
    bool changed = false;                // some text is different now
    std::vector<std::string> skipped;    // names of rows whose dates could not be read
};

// Rolls every record in place and pads each to `columns` keys.
Outcome UpdateAll(RecordList& records, std::size_t columns, CalendarDate today);

}  // namespace RollForward
