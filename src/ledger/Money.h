#pragma once

#include <optional>
#include <string>
#include <string_view>

// An amount in one currency, named by its sign as the cost is written ("$", "€").
struct Money {
    double amount = 0;
    std::string currency;

    // A cost as the totals count it: nothing when it is blank or cannot be read.
    static std::optional<Money> Read(std::string_view cost);

    bool operator==(const Money&) const = default;
};
