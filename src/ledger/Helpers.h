#pragma once

#include "CalendarDate.h"

#include <optional>
#include <string>
#include <string_view>

// The text forms of the record's cost and date fields.
namespace Helpers {

// No cost is larger than this in size; a bigger one is a typing or file error.
inline constexpr double LargestAmount = 1e12;

// The currency a cost is in when it has no sign of its own.
inline constexpr std::string_view DefaultCurrency = "$";

// An amount as written in a cost, the one reading everywhere (totals, dialogs, sorting):
// blanks around; an optional currency sign ($, ¢ £ ¤ ¥ or one of U+20A0 to U+20CF) and
// blanks after it; an optional + or -, before or after the sign ("-$5.00" is "$-5.00"); digits, plain or grouped in threes by commas
// ("1,249"); an optional "." and decimals, or a decimal comma and exactly two decimals when
// there is no other separator ("9,99"). Nothing for any other text (exponents, "inf", hex,
// "12,3") or for an amount beyond LargestAmount in size.
std::optional<double> ReadAmount(std::string_view text);

// The currency sign a cost starts with, blanks before it allowed; DefaultCurrency when it
// has none.
std::string_view CurrencyOf(std::string_view text);

// A cost typed by the user in the form the record stores, its sign kept and "$" when it has
// none: "€1249.99". Blank, or a currency sign alone, is 0.00; nothing when the text is not
// an amount.
std::optional<std::string> FormatCost(std::string_view text);

// The "MM/dd/yyyy" form of a date.
std::string FormatDate(const CalendarDate& date);

// Two decimals, no grouping, "." as separator whatever the locale; never "inf" or "nan".
std::string FormatAmount(double amount);

std::string_view Trimmed(std::string_view text);

}  // namespace Helpers
