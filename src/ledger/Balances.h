#pragma once

#include "CalendarDate.h"
#include "RecordList.h"

#include <string>
#include <vector>

// The two totals under the list: every payment of the schedule (PaymentSchedule) from today
// to the end of this month, and every payment in next month. Costs in different currencies
// are never added together: each total keeps a sum per currency.
struct Balances {
    struct Sum {
        std::string currency;
        double amount = 0;
        bool counted = false;  // some payment of this currency falls in the total
    };
    using Sums = std::vector<Sum>;  // in the order the currencies first appear in the list

    Sums stillDue;
    Sums dueNext;
    RecordList skipped;  // rows whose date or cost is there but cannot be read

    // Costs are read by Helpers::ReadAmount; each is at most 10^12 in size, so the sums stay finite.
    // Each sum is the double nearest to the exact sum, whatever the order of the rows.
    static Balances Calculate(const RecordList& records, CalendarDate today);

    // "$12.34"; "$5.00 + €10.00" when several currencies have payments; 0.00 in the list's
    // first currency when none has.
    static std::string Text(const Sums& sums);
    // The amount a total holds in one currency; 0 when it has none.
    static double AmountIn(const Sums& sums, std::string_view currency);
    // Whether payments in more than one currency are counted, so no single sum is shown.
    bool MixesCurrencies() const;
};
