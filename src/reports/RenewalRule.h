#pragma once

#include "SubscriptionRecord.h"

#include <optional>
#include <string>

// The recurrence rule (an RFC 5545 RRULE value) whose dates, counted from the stored renewal,
// are the payment dates of its schedule (PaymentSchedule), up to its end date when it has one.
namespace RenewalRule {

// Nothing for a schedule that does not repeat: Expires other than "No", a billing cycle that
// cannot be read, or a renewal that cannot be read.
std::optional<std::string> For(const SubscriptionRecord& record);

}  // namespace RenewalRule
