#pragma once

#include "BillingCycle.h"
#include "CalendarDate.h"
#include "RecordList.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Moving the payment dates of self-renewing subscriptions up to today.
namespace RollForward {

struct RolledDates {
    std::string renewal;      // the next payment, for "Auto Renews"
    std::string lastPayment;  // one cycle before it, for "Last Payment Date"
};

// The renewal moves to the first payment of its schedule (PaymentSchedule) that is today or
// later, so a renewal today or later stays; the last payment is the one a cycle before.
// A subscription that ends stops at its last payment on or before `ends`, so the renewal
// never names a payment that will not be made; a renewal already after the end stays.
// Throws std::invalid_argument when the renewal text cannot be read or a date would leave
// the years 1 to 9999.
RolledDates Update(BillingCycle cycle, std::string_view renewal, std::string_view lastPayment, CalendarDate today,
                   std::optional<CalendarDate> ends = {});

// A payment of the renewal due: it becomes the last payment, and the renewal moves to the
// schedule's next payment. Throws as Update does.
RolledDates MarkPaid(BillingCycle cycle, std::string_view renewal, std::string_view lastPayment);

struct Outcome {
    bool changed = false;                // some text is different now
    RecordList skipped;                  // rows whose dates could not be read
};

// Rolls every self-renewing record with a known cycle in place; a record keeps its own fields.
Outcome UpdateAll(RecordList& records, CalendarDate today);

enum class Rolled { Kept, Moved, Unreadable };
// Rolls one record as UpdateAll does.
Rolled UpdateOne(SubscriptionRecord& record, CalendarDate today);

}  // namespace RollForward
