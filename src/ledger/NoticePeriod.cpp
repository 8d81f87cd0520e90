/*
 * Reads and writes a notice such as "2 weeks", and applies it backwards from a renewal or forwards
 * from today. One table of unit words serves both Read and Text. Days and weeks are stepped as
 * days, while months go through a month index (year * 12 + month - 1), so that a year's end needs
 * no special case.
 */
#include "NoticePeriod.h"

#include "DateText.h"
#include "Helpers.h"

#include <array>

namespace {

struct UnitWords {
    NoticePeriod::Unit unit;
    std::string_view plural;
    std::string_view singular;
};

constexpr std::array<UnitWords, 3> Units{{
    {NoticePeriod::Unit::Days, "days", "day"},
    {NoticePeriod::Unit::Weeks, "weeks", "week"},
    {NoticePeriod::Unit::Months, "months", "month"},
}};

}  // namespace

std::optional<NoticePeriod> NoticePeriod::Read(std::string_view text)
{
    text = Helpers::Trimmed(text);
    std::size_t digits = 0;
    int count = 0;
    for (; digits < text.size() && text[digits] >= '0' && text[digits] <= '9'; ++digits) {
        count = count * 10 + (text[digits] - '0');
        // Tested at each digit, so count never passes 9999 and cannot overflow.
        if (count > Longest)
            return std::nullopt;
    }
    if (digits == 0 || count < 1)
        return std::nullopt;
    // Blanks between number and unit may be missing: "30days" reads, while "30" alone leaves an
    // empty unit that matches no word.
    const std::string_view unit = Helpers::Trimmed(text.substr(digits));
    for (const UnitWords& words : Units)
        if (DateText::EqualsWord(unit, words.plural) || DateText::EqualsWord(unit, words.singular))
            return NoticePeriod{count, words.unit};
    return std::nullopt;
}

std::string NoticePeriod::Text() const
{
    for (const UnitWords& words : Units)
        if (words.unit == unit)
            return std::to_string(count) + " " + std::string(words.plural);
    return {};
}

CalendarDate NoticePeriod::CancelBy(CalendarDate renewal) const
{
    switch (unit) {
    case Unit::Days: return renewal.addDays(-count);
    case Unit::Weeks: return renewal.addDays(-7L * count);
    case Unit::Months: break;
    }
    // The renewal's day is kept where the month has it: one month before 31 March 2025 is 28
    // February.
    const int index = renewal.monthIndex() - count;
    if (index < 12)
        return CalendarDate{1, 1, 1};  // no day before the first year
    return CalendarDate::fromMonthIndex(index, renewal.day);
}

CalendarDate NoticePeriod::EarliestRenewalToCancel(CalendarDate today) const
{
    switch (unit) {
    case Unit::Days: return today.addDays(count);
    case Unit::Weeks: return today.addDays(7L * count);
    case Unit::Months: break;
    }
    // A renewal in an earlier month, or earlier in this one, has its notice end before today.
    const int index = today.year * 12 + today.month - 1 + count;
    // Three months from 15 November 2025 is index 24313, which gives year 2026 and month 2: 15
    // February 2026. The result is a lower bound only: one month from 31 January 2025 is 28
    // February, though a renewal on that day had to be cancelled by 28 January.
    return CalendarDate::clampedToMonth(index / 12, index % 12 + 1, today.day);
}
