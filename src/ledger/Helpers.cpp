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

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The length of a currency sign at the start of a UTF-8 text, 0 when there is none.
std::size_t currencySignLength(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (text.front() == '$')
        return 1;
    // U+00A2 cent to U+00A5 yen: ¢ £ ¤ ¥
    if (text.size() >= 2 && byte(0) == 0xC2 && byte(1) >= 0xA2 && byte(1) <= 0xA5)
        return 2;
    // U+20A0 to U+20CF, the currency symbols block (€, ₹, ₽ ...)
    if (text.size() >= 3 && byte(0) == 0xE2
        && ((byte(1) == 0x82 && byte(2) >= 0xA0) || (byte(1) == 0x83 && byte(2) <= 0x8F)))
        return 3;
    return 0;
}

// The text after its currency sign and the blanks around both.
std::string_view withoutCurrencySign(std::string_view text)
{
    text = Trimmed(text);
    text.remove_prefix(currencySignLength(text));
    return Trimmed(text);
}

std::size_t digitsFrom(std::string_view text, std::size_t at)
{
    std::size_t end = at;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    return end - at;
}

// "9,99" and "-0,50": a comma with exactly two digits after it, and no other separator.
std::optional<std::string> withDecimalPoint(std::string_view text)
{
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos || comma + 3 != text.size() || text.find('.') != std::string_view::npos
        || text.find(',', comma + 1) != std::string_view::npos || digitsFrom(text, comma + 1) != 2)
        return std::nullopt;
    std::string number(text);
    number[comma] = '.';
    return number;
}

}  // namespace

// The text after a + or - that a currency sign follows ("-$5.00" is a credit of $5.00),
// or nothing when the text does not start so.
std::optional<std::string_view> afterSignBeforeCurrency(std::string_view text)
{
    text = Trimmed(text);
    if (text.empty() || (text.front() != '-' && text.front() != '+'))
        return std::nullopt;
    const std::string_view rest = Trimmed(text.substr(1));
    if (currencySignLength(rest) == 0)
        return std::nullopt;
    return rest;
}

std::string_view CurrencyOf(std::string_view text)
{
    text = Trimmed(text);
    if (const auto rest = afterSignBeforeCurrency(text))
        text = *rest;
    const std::size_t length = currencySignLength(text);
    return length == 0 ? DefaultCurrency : text.substr(0, length);
}

std::optional<double> ReadAmount(std::string_view text)
{
    if (const auto rest = afterSignBeforeCurrency(text)) {
        const char sign = Trimmed(text).front();
        return ReadAmount(std::string(1, sign) + std::string(withoutCurrencySign(*rest)));
    }
    text = withoutCurrencySign(text);
    if (const auto decimalComma = withDecimalPoint(text))
        return ReadAmount(*decimalComma);
    // The amount without its plus sign and grouping commas, for from_chars.
    std::string number;
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        if (text[at] == '-')
            number += '-';
        ++at;
    }
    const std::size_t leading = digitsFrom(text, at);
    number.append(text.substr(at, leading));
    at += leading;
    std::size_t wholeDigits = leading;
    if (at < text.size() && text[at] == ',') {
        // "0,50" is a decimal comma, not grouping: reading it as 50 would be far off.
        if (leading == 0 || leading > 3 || text[at - leading] == '0')
            return std::nullopt;
        while (at < text.size() && text[at] == ',') {
            if (digitsFrom(text, at + 1) != 3)
                return std::nullopt;
            number.append(text.substr(at + 1, 3));
            at += 4;
            wholeDigits += 3;
        }
    }
    std::size_t decimals = 0;
    if (at < text.size() && text[at] == '.') {
        decimals = digitsFrom(text, at + 1);
        number.append(text.substr(at, decimals + 1));
        at += decimals + 1;
    }
    if (at != text.size() || wholeDigits + decimals == 0)
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                              std::chars_format::fixed);
    if (error != std::errc() || end != number.data() + number.size() || !(std::fabs(value) <= LargestAmount))
        return std::nullopt;
    return value;
}

std::string FormatAmount(double amount)
{
    // The totals stay finite; this only keeps "inf" or "nan" off the screen and out of files.
    if (!std::isfinite(amount))
        amount = 0;
    char buffer[400];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, amount, std::chars_format::fixed, 2);
    std::string text = error == std::errc() ? std::string(buffer, end) : std::string("0.00");
    if (text == "-0.00")
        text = "0.00";
    return text;
}

std::optional<std::string> FormatCost(std::string_view text)
{
    const auto amount = withoutCurrencySign(text).empty() ? std::optional<double>(0.0) : ReadAmount(text);
    if (!amount)
        return std::nullopt;
    return std::string(CurrencyOf(text)) + FormatAmount(*amount);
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
