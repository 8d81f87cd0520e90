#pragma once

#include "SubscriptionRecord.h"

#include <optional>
#include <string>

// The recurrence rule (an RFC 5545 RRULE value) whose dates, counted from the stored renewal,
// are the dates the roll-forward moves the renewal to.
namespace RenewalRule {

// Nothing for a payment made by hand: Expires other than "No", a billing cycle that cannot be
// read, or a renewal the roll-forward cannot read and so leaves where it is.
std::optional<std::string> For(const SubscriptionRecord& record);

}  // namespace RenewalRule
