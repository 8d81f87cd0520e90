/*
 * Spreads the costs of a list of subscriptions over twelve calendar months and the Types they
 * belong to. The constructor does the work once: it asks each subscription for its payment days
 * between First() and Last(), adds its cost to the month of each day, then stores the Types and
 * their amounts sorted by total. The other methods only read that result. Costs are added without
 * looking at their currency, so the list passed in must hold a single one.
 */
#include "SpendingForecast.h"

#include "SpendingGroups.h"

#include <algorithm>
#include <numeric>

SpendingForecast::SpendingForecast(const std::vector<SpendingSubscription>& subscriptions, CalendarDate today)
    : today_(today), firstMonth_(today.monthIndex())
{
    SpendingGroups groups;
    std::vector<std::array<double, Months>> byGroup;
    for (const SpendingSubscription& subscription : subscriptions) {
        // First() and Last() rest on today_ and firstMonth_, which the initializer list has
        // already set.
        const std::vector<CalendarDate> days = subscription.PaymentsBetween(First(), Last());
        if (days.empty())
            continue;
        // Asked only after a payment is found, so a Type without one gets no index. An index equal
        // to the size of byGroup is a new group, which keeps both lists in step.
        const std::size_t group = groups.IndexOf(subscription.Type());
        if (group == byGroup.size())
            byGroup.push_back({});
        for (const CalendarDate& day : days) {
            // Stays within 0 to 11, because the days asked for end at Last().
            const auto month = static_cast<std::size_t>(day.monthIndex() - firstMonth_);
            byGroup[group][month] += subscription.Cost();
        }
    }
    std::vector<std::size_t> order(byGroup.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    const auto total = [&byGroup](std::size_t group) {
        return std::accumulate(byGroup[group].begin(), byGroup[group].end(), 0.0);
    };
    // Stable, so Types with equal totals stay in the order they were met.
    std::stable_sort(order.begin(), order.end(),
                     [&total](std::size_t a, std::size_t b) { return total(a) > total(b); });
    for (const std::size_t group : order) {
        types_.push_back(groups.Names()[group]);
        amounts_.push_back(byGroup[group]);
    }
}

CalendarDate SpendingForecast::MonthStart(int month) const
{
    return CalendarDate::fromMonthIndex(firstMonth_ + month);
}

CalendarDate SpendingForecast::Last() const
{
    // With today 15 March 2024, month 12 starts on 1 March 2025, so the last day is 28 February
    // 2025.
    return MonthStart(Months).addDays(-1);
}

double SpendingForecast::MonthTotal(int month) const
{
    double sum = 0;
    for (const auto& type : amounts_)
        sum += type[static_cast<std::size_t>(month)];
    return sum;
}

double SpendingForecast::Total() const
{
    double sum = 0;
    for (int month = 0; month < Months; ++month)
        sum += MonthTotal(month);
    return sum;
}
