/*
 * Turns a text of day counts into a list kept largest first without repeats, and writes it back.
 * Read puts the list in that order once, so Largest can take the front and Reached can stop at the
 * first number too small.
 */
#include "LeadTimes.h"

#include "DueMark.h"

#include <algorithm>
#include <functional>

LeadTimes::LeadTimes() : LeadTimes(DueMark::DefaultDueSoonDays) {}

LeadTimes::LeadTimes(int days) : days_{days} {}

std::optional<LeadTimes> LeadTimes::Read(std::string_view text)
{
    std::vector<int> days;
    std::size_t at = 0;
    auto isSeparator = [](char c) { return c == ',' || c == ' ' || c == '\t'; };
    while (at < text.size()) {
        if (isSeparator(text[at])) {
            ++at;
            continue;
        }
        // Plain digits only: "+3", "3.5" or "-1" are slips, not a number of days.
        long value = 0;
        const std::size_t start = at;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
            value = value * 10 + (text[at] - '0');
            // Tested after each digit, so a long run of digits is refused before value can
            // overflow.
            if (value > DueMark::MostDueSoonDays)
                return std::nullopt;
        }
        // Nothing was read when a sign comes first, as in "-1"; "3.5" stops at the point, which is
        // no separator.
        if (at == start || (at < text.size() && !isSeparator(text[at])))
            return std::nullopt;
        days.push_back(static_cast<int>(value));
    }
    if (days.empty())
        return std::nullopt;
    // The sort comes first because unique drops only equal neighbours: "0,3,3" becomes 3, 0, and
    // so equals "3 0".
    std::sort(days.begin(), days.end(), std::greater<>());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    LeadTimes read;
    read.days_ = std::move(days);
    return read;
}

std::string LeadTimes::Text() const
{
    std::string text;
    for (const int days : days_) {
        if (!text.empty())
            text += ", ";
        text += std::to_string(days);
    }
    return text;
}

std::optional<int> LeadTimes::Reached(long daysAway) const
{
    // Largest first: the last one still at or beyond the payment is the nearest.
    std::optional<int> reached;
    for (const int days : days_) {
        // With 7, 3, 1, 0 and a payment 2 days away, 7 and 3 pass and 1 stops the loop, giving 3;
        // at 8 days away, 7 stops it at once and nothing is reached.
        if (days < daysAway)
            break;
        reached = days;
    }
    return reached;
}
