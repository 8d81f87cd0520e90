#pragma once

#include "CalendarDate.h"

#include <optional>
#include <string>
#include <string_view>

// The text forms of the record's cost and date fields.
namespace Helpers {

// "  $12.5 " -> "$12.50"; text that does not start with a number counts as 0.
std::string FormatCost(std::string_view text);

// The "MM/dd/yyyy" form of a date.
std::string FormatDate(const CalendarDate& date);

// The whole text as a decimal number, white space around it allowed.
std::optional<double> WholeNumber(std::string_view text);

// Two decimals, no grouping, "." as separator whatever the locale.
std::string FormatAmount(double amount);

std::string_view Trimmed(std::string_view text);

}  // namespace Helpers
