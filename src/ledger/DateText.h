#pragma once

#include "CalendarDate.h"

#include <array>
#include <optional>
#include <string_view>

// Reading the "month/day/year" texts of the date fields.
namespace DateText {

// The first three "/"-separated parts and how many parts there are in all.
struct Parts {
    std::array<std::string_view, 3> part;
    std::size_t count = 0;
};
Parts Split(std::string_view text);

// A whole number, blanks around it allowed; nothing for anything else.
std::optional<int> WholeNumber(std::string_view text);

// The date a "M/D/Y" text names: at least three parts, the first three whole numbers,
// month 1 to 12, day 1 to 31 and year 1 to 9999. A day the month lacks falls on the
// month's last day when `clampDay` is set and makes the text unreadable otherwise.
std::optional<CalendarDate> Read(std::string_view text, bool clampDay);
// The same from parts already split; parts after the third play no part.
std::optional<CalendarDate> FromParts(const Parts& parts, bool clampDay);

// A date field as stored, read as Read does but with exactly three parts, and the day its
// text names: "02/30/2025" read with `clampDay` is 28 February, written as the 30th.
struct Stored {
    CalendarDate date;
    int dayWritten = 1;
};
std::optional<Stored> ReadStored(std::string_view text, bool clampDay);

// Whether a stored text is one of the data words as a person means it: ASCII case, blanks
// around and runs of blanks inside do not matter (" every  2 weeks" is "Every 2 Weeks").
bool EqualsWord(std::string_view text, std::string_view word);

}  // namespace DateText
