#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// How often a subscription is paid: a number of days or of months.
struct BillingCycle {
    enum class Unit { Days, Months };
    // What a counted word ("Every N Weeks") counts in.
    enum class Period { Days, Weeks, Months, Years };

    // The most periods a counted word may name.
    static constexpr int MostPeriods = 99;

    // A cycle as a person counts it: 28 days and 4 weeks are one cycle, yet each its own word.
    struct Counted {
        int count = 1;
        Period period = Period::Months;
    };

    Unit unit = Unit::Months;
    int length = 1;

    // The cycle a stored "Billing Cycle" word names: one of Words(), "Daily", or "Every N Days",
    // "Weeks", "Months" or "Years" (N from 1 to 99 without a leading zero or sign, the unit
    // singular or plural). ASCII case, blanks around and runs of blanks inside do not matter.
    // Nothing for "-Choose-" or any other text.
    static std::optional<BillingCycle> Read(std::string_view word);

    // The cycle counted: a week is 7 days, a year 12 months.
    static BillingCycle Every(Counted counted);

    // The familiar words, in the order the dialogs offer them.
    static const std::array<std::string_view, 6>& Words();

    // The word the cycle is stored as: its familiar word where it has one, else "Every N Days",
    // "Weeks", "Months" or "Years", weeks and years wherever the length allows.
    std::string Word() const;
    // The same for a cycle as counted, which keeps its count: "Every 28 Days", yet "Weekly".
    static std::string WordFor(Counted counted);

    bool operator==(const BillingCycle&) const = default;
};
