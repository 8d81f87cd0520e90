/*
 * Entries are put in date order once, at construction, so On can find the price for a day by
 * binary search.
 */
#include "PriceHistory.h"

#include "Fields.h"
#include "SubscriptionExtras.h"

#include <algorithm>
#include <iterator>

PriceHistory::PriceHistory(std::vector<DatedAmount> prices, CalendarDate today)
    : prices_(std::move(prices)), today_(today)
{
    // Stable, so On finds the later of two entries on one day.
    std::stable_sort(prices_.begin(), prices_.end(),
                     [](const DatedAmount& a, const DatedAmount& b) { return a.date < b.date; });
}

PriceHistory PriceHistory::Of(const SubscriptionRecord& record, CalendarDate today)
{
    if (record.size() <= Field::Count)
        return {};
    return PriceHistory(SubscriptionExtras::Of(record).prices, today);
}

Money PriceHistory::On(CalendarDate day, const Money& cost) const
{
    if (prices_.empty() || !(day < today_))
        return cost;
    const auto laterThan = [](CalendarDate date, const DatedAmount& price) { return date < price.date; };
    // With entries on the 5th and 10th, the 10th takes the second, the 7th the first, and the 4th
    // the cost.
    const auto after = std::upper_bound(prices_.begin(), prices_.end(), day, laterThan);
    return after == prices_.begin() ? cost : std::prev(after)->amount;
}
