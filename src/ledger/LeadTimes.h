#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How many days before a renewal the user wants to hear of it, such as "7, 3, 1, 0": a payment
// is told once at each lead time it reaches. Never empty; the largest reaches furthest, and
// marks the list's rows due soon.
class LeadTimes {
public:
    // DueMark::DefaultDueSoonDays alone.
    LeadTimes();
    explicit LeadTimes(int days);

    // Whole numbers from 0 to DueMark::MostDueSoonDays, separated by commas or blanks, in any
    // order; a number given twice counts once. Nothing for an empty text or any other word.
    static std::optional<LeadTimes> Read(std::string_view text);
    // Largest first: "7, 3, 1, 0".
    std::string Text() const;

    int Largest() const { return days_.front(); }
    // The nearest lead time a payment `daysAway` days ahead is within; nothing beyond the largest.
    std::optional<int> Reached(long daysAway) const;
    bool IsOnly(int days) const { return days_.size() == 1 && days_.front() == days; }

    bool operator==(const LeadTimes&) const = default;

private:
    std::vector<int> days_;  // largest first, each once
};
