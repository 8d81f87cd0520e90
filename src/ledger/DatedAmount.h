#pragma once

#include "CalendarDate.h"
#include "Money.h"

#include <optional>
#include <string>
#include <string_view>

// An amount on a day: a payment made, or the price in force from that day.
struct DatedAmount {
    CalendarDate date;
    Money amount;

    // "MM/DD/YYYY $AMOUNT": a real day with exactly three parts, a blank, and a cost as the
    // totals read it. Nothing for any other text.
    static std::optional<DatedAmount> Read(std::string_view text);
    // "12/18/2026 $9.99"
    std::string Text() const;

    bool operator==(const DatedAmount&) const = default;
};
