#pragma once

#include <array>
#include <optional>
#include <string_view>

// How often a subscription is paid: a number of days or of months.
struct BillingCycle {
    enum class Unit { Days, Months };

    Unit unit = Unit::Months;
    int length = 1;

    // The cycle a stored "Billing Cycle" word names, ignoring ASCII case; nothing for
    // "-Choose-" or any other text.
    static std::optional<BillingCycle> Read(std::string_view word);

    // Every word with a cycle, in the order the dialogs offer them.
    static const std::array<std::string_view, 6>& Words();

    bool operator==(const BillingCycle&) const = default;
};
