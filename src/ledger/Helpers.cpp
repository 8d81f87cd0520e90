#include "Helpers.h"

#include <charconv>
#include <cmath>

namespace Helpers {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

namespace {

// Parses a number at the start of text; `used` tells how many characters it took.
std::optional<double> parseNumber(std::string_view text, std::size_t& used)
{
    std::size_t start = 0;
    if (!text.empty() && text.front() == '+')
        start = 1;  // from_chars takes a minus sign but not a plus sign
    double value = 0;
    const char* first = text.data() + start;
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), value, std::chars_format::general);
    if (error != std::errc() || !std::isfinite(value))
        return std::nullopt;
    if (start == 1 && *first == '-')
        return std::nullopt;
    used = static_cast<std::size_t>(end - text.data());
    return value;
}

// The number at the start of the text (after white space); nothing when the text does not
// start with a finite number.
std::optional<double> leadingNumber(std::string_view text)
{
    std::size_t used = 0;
    return parseNumber(Trimmed(text), used);
}

}  // namespace

std::optional<double> WholeNumber(std::string_view text)
{
    const std::string_view trimmed = Trimmed(text);
    std::size_t used = 0;
    const auto value = parseNumber(trimmed, used);
    if (!value || used != trimmed.size())
        return std::nullopt;
    return value;
}

std::string FormatAmount(double amount)
{
    char buffer[400];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, amount, std::chars_format::fixed, 2);
    std::string text = error == std::errc() ? std::string(buffer, end) : std::string("0.00");
    if (text == "-0.00")
        text = "0.00";
    return text;
}

std::string FormatCost(std::string_view text)
{
    std::string_view amount = Trimmed(text);
    if (!amount.empty() && amount.front() == '$')
        amount.remove_prefix(1);
    std::string cost(1, '$');
    cost += FormatAmount(leadingNumber(amount).value_or(0.0));
    return cost;
}

std::string FormatDate(const CalendarDate& date)
{
    // By hand: this runs for every rolled record, and snprintf is slow.
    std::string text = "00/00/0000";
    auto put = [&text](std::size_t end, int value, int digits) {
        for (int i = 0; i < digits; ++i, value /= 10)
            text[end - static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
    };
    put(1, date.month, 2);
    put(4, date.day, 2);
    put(9, date.year, 4);
    return text;
}

}  // namespace Helpers
