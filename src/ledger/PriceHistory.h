#pragma once

#include "CalendarDate.h"
#include "DatedAmount.h"
#include "Money.h"
#include "SubscriptionRecord.h"

#include <vector>

// What a payment of a subscription was worth on its day, from its price entries: before today
// the price of the latest entry on or before that day, or the record's cost when no entry is
// that early; from today on the record's cost, which is the price now.
class PriceHistory {
public:
    // No entries: every payment at the record's cost.
    PriceHistory() = default;
    PriceHistory(std::vector<DatedAmount> prices, CalendarDate today);
    // Only a record with fields after the ninth is read, so the others pay nothing for it.
    static PriceHistory Of(const SubscriptionRecord& record, CalendarDate today);

    Money On(CalendarDate day, const Money& cost) const;

private:
    std::vector<DatedAmount> prices_;  // by date; of two on one day, the later in the file last
    CalendarDate today_;
};
