#pragma once

#include "LocalDateTime.h"
#include "RecordList.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The two totals under the list.
struct Balances {
    double stillDue = 0;                // renewing from now to the end of this month
    double dueNext = 0;                 // due from now to the end of next month
    std::vector<std::string> skipped;   // names of rows whose date or cost is there but cannot be read

    static Balances Calculate(const RecordList& records, LocalDateTime now);

    // A cost as written: a leading currency sign is dropped, the rest must be a number.
    static std::optional<double> ReadCost(std::string_view text);
};
