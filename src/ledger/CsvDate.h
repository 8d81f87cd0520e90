#pragma once

#include "CalendarDate.h"

#include <optional>
#include <string_view>

// The dates spreadsheet programs write into a CSV file: "M/D/YY" as Calc saves a date cell
// in a US locale, "M/D/YYYY" as we write them, and ISO "YYYY-MM-DD".
namespace CsvDate {

// Blanks around are allowed; month and day take one or two digits, and a two-digit year
// falls in 2000 to 2099. Nothing for any other text or for a day the calendar lacks.
std::optional<CalendarDate> Read(std::string_view text);

}  // namespace CsvDate
