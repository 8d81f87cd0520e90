#pragma once

#include "SubscriptionExtras.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The columns after the nine that carry a subscription's fields after the ninth, so a trip
// through a spreadsheet keeps them. Each cell holds plain text, no escapes: a note keeps its
// line breaks, and payments and prices give one "MM/DD/YYYY $AMOUNT" entry a line.
namespace CsvExtraColumns {

constexpr std::size_t Notes = 0;
constexpr std::size_t WebAddress = 1;
constexpr std::size_t Ends = 2;
constexpr std::size_t Notice = 3;
constexpr std::size_t Reminders = 4;
constexpr std::size_t Payments = 5;
constexpr std::size_t Prices = 6;
constexpr std::size_t Count = 7;

constexpr std::array<std::string_view, Count> Headings{"Notes",     "Web Address", "Ends",  "Notice",
                                                       "Reminders", "Payments",    "Prices"};

// The cells of a record's fields after the ninth, empty where it has none.
std::array<std::string, Count> Cells(const SubscriptionExtras& extras);
// Reads the cell of `column` into `extras`; false when it does not read, `extras` then keeping
// whatever of the cell did (each line of payments and prices stands alone). An empty cell reads
// as nothing. Ends takes the dates spreadsheets save, as CsvDate reads them.
bool Read(std::size_t column, std::string_view cell, SubscriptionExtras& extras);

}  // namespace CsvExtraColumns
