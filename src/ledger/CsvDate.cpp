/*
 * Reads a date by splitting the trimmed text into three parts, turning each into a number and
 * letting the calendar check the result. The separator alone decides the order of the parts:
 * slashes mean month, day, year and hyphens mean year, month, day. A part that cannot be read
 * travels on as an empty optional until valid refuses the whole date.
 */
#include "CsvDate.h"

#include "Helpers.h"

#include <algorithm>
#include <array>

namespace CsvDate {

namespace {

using ThreeParts = std::array<std::string_view, 3>;

// The value of `text` when it is `fewest` to `most` ASCII digits and nothing else.
std::optional<int> digits(std::string_view text, std::size_t fewest, std::size_t most)
{
    // The length limit, at most four digits for the callers here, also keeps the value far from
    // overflowing an int.
    if (text.size() < fewest || text.size() > most
        || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = 0;
    for (const char c : text)
        value = value * 10 + (c - '0');
    return value;
}

// The three parts `separator` divides `text` into; nothing for more or fewer.
std::optional<ThreeParts> split(std::string_view text, char separator)
{
    ThreeParts parts;
    // Cuts off all parts but the last, which is whatever remains once no further separator is
    // found.
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        const std::size_t at = text.find(separator);
        if (at == std::string_view::npos)
            return std::nullopt;
        parts[i] = text.substr(0, at);
        text.remove_prefix(at + 1);
    }
    if (text.find(separator) != std::string_view::npos)
        return std::nullopt;
    parts.back() = text;
    return parts;
}

std::optional<CalendarDate> valid(std::optional<int> year, std::optional<int> month, std::optional<int> day)
{
    if (!year || !month || !day)
        return std::nullopt;
    const CalendarDate date{*year, *month, *day};
    return date.isValid() ? std::optional(date) : std::nullopt;
}

// Two digits stand for 2000 to 2099, four for the year itself.
std::optional<int> yearOf(std::string_view text)
{
    const std::optional<int> year = digits(text, 2, 4);
    // The range of lengths lets three digits through, so they are refused here.
    if (!year || text.size() == 3)
        return std::nullopt;
    return text.size() == 2 ? 2000 + *year : *year;
}

std::optional<CalendarDate> fromMonthDayYear(const ThreeParts& parts)
{
    // "3/4/24" becomes 4 March 2024.
    return valid(yearOf(parts[2]), digits(parts[0], 1, 2), digits(parts[1], 1, 2));
}

std::optional<CalendarDate> fromIso(const ThreeParts& parts)
{
    // Widths are fixed in this form, so "2024-3-4" is refused.
    return valid(digits(parts[0], 4, 4), digits(parts[1], 2, 2), digits(parts[2], 2, 2));
}

}  // namespace

std::optional<CalendarDate> Read(std::string_view text)
{
    text = Helpers::Trimmed(text);
    // Once the slashes split the text, its result is final, even when it is no date.
    if (const auto parts = split(text, '/'))
        return fromMonthDayYear(*parts);
    if (const auto parts = split(text, '-'))
        return fromIso(*parts);
    return std::nullopt;
}

}  // namespace CsvDate
