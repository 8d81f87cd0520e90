#pragma once

#include "LocalDateTime.h"
#include "RecordList.h"

#include <string>
#include <vector>

// The two totals under the list.
struct Balances {
    double stillDue = 0;                // renewing from now to the end of this month
    double dueNext = 0;                 // due from now to the end of next month
    RecordList skipped;                 // rows whose date or cost is there but cannot be read

    // Costs are read by Helpers::ReadAmount; each is at most 10^12 in size, so the sums stay finite.
    static Balances Calculate(const RecordList& records, LocalDateTime now);
};
