#pragma once

#include "CalendarDate.h"

#include <optional>
#include <string>
#include <string_view>

// How long before a renewal a subscription must be cancelled to stop it: "30 days",
// "2 weeks", "1 months".
struct NoticePeriod {
    enum class Unit { Days, Weeks, Months };

    int count = 1;
    Unit unit = Unit::Days;

    static constexpr int Longest = 999;

    // "N days", "N weeks" or "N months" with N from 1 to Longest, ignoring ASCII case and
    // blanks; the singular unit reads too. Nothing for any other text.
    static std::optional<NoticePeriod> Read(std::string_view text);
    // The stored form, always with the plural unit: "1 weeks".
    std::string Text() const;

    // The last day to cancel before a renewal on `renewal`; a month shorter than the renewal's
    // day ends the notice on its last day.
    CalendarDate CancelBy(CalendarDate renewal) const;
    // No renewal before this day can still be cancelled on `today` or later.
    CalendarDate EarliestRenewalToCancel(CalendarDate today) const;

    bool operator==(const NoticePeriod&) const = default;
};
