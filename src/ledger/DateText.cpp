/*
 * Cuts a slash-separated text into parts, reads them as month, day and year, and checks them
 * against the calendar. Read and ReadStored share Split and FromParts but accept different counts:
 * "1/2/2025/x" is a date to Read and nothing to ReadStored. A failed step comes back as an empty
 * optional. EqualsWord stands apart and compares stored words loosely.
 */
#include "DateText.h"

#include "Helpers.h"

#include <algorithm>
#include <charconv>

namespace DateText {

Parts Split(std::string_view text)
{
    Parts parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = text.find('/', start);
        // Parts past the third are counted but not kept, so callers can still tell that there were
        // too many; an empty text counts as one empty part.
        if (parts.count < parts.part.size())
            parts.part[parts.count] = text.substr(start, slash == std::string_view::npos ? slash : slash - start);
        ++parts.count;
        if (slash == std::string_view::npos)
            return parts;
        start = slash + 1;
    }
}

std::optional<int> WholeNumber(std::string_view text)
{
    text = Helpers::Trimmed(text);
    // from_chars takes a leading minus but not a plus.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12a" leaves `end` short of the text's end, and a number too large for int sets `error`.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<CalendarDate> Read(std::string_view text, bool clampDay)
{
    const Parts parts = Split(text);
    if (parts.count < 3)
        return std::nullopt;
    return FromParts(parts, clampDay);
}

std::optional<CalendarDate> FromParts(const Parts& parts, bool clampDay)
{
    const auto month = WholeNumber(parts.part[0]);
    const auto day = WholeNumber(parts.part[1]);
    const auto year = WholeNumber(parts.part[2]);
    if (!month || !day || !year || *month < 1 || *month > 12 || *day < 1 || *day > 31 || *year < 1 || *year > 9999)
        return std::nullopt;
    const CalendarDate date{*year, *month, *day};
    if (date.isValid())
        return date;
    if (!clampDay)
        return std::nullopt;
    return CalendarDate::clampedToMonth(*year, *month, *day);
}

std::optional<Stored> ReadStored(std::string_view text, bool clampDay)
{
    const Parts parts = Split(text);
    if (parts.count != 3)
        return std::nullopt;
    const auto date = FromParts(parts, clampDay);
    if (!date)
        return std::nullopt;
    // Clamping loses the written day, so it is read again from the text; FromParts has already
    // read this part, so a value is there.
    return Stored{*date, *WholeNumber(parts.part[1])};
}

bool EqualsWord(std::string_view text, std::string_view word)
{
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; };
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    // Words as the program writes them, first: no blanks to skip.
    if (text.size() == word.size()
        && std::equal(text.begin(), text.end(), word.begin(), [&](char a, char b) { return lower(a) == lower(b); }))
        return true;
    text = Helpers::Trimmed(text);
    std::size_t at = 0;
    for (const char expected : word) {
        if (at == text.size())
            return false;
        // One blank in the word takes a whole run in the text, so the word itself must have single
        // blanks between its parts.
        if (blank(expected)) {
            if (!blank(text[at]))
                return false;
            while (at < text.size() && blank(text[at]))
                ++at;
            continue;
        }
        if (lower(text[at]) != lower(expected))
            return false;
        ++at;
    }
    return at == text.size();
}

}  // namespace DateText
