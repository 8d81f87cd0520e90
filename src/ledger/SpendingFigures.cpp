/*
 * Reads the records as subscriptions, settles on one currency, and works out what was paid in the
 * past year, the forecast and the yearly costs by group and by subscription. Past payments are
 * summed over all readable records, since each payment carries its own currency; the later figures
 * use only subscriptions in the chosen one. The currency must be settled before that split, and
 * the forecast built before the costs that use its first and last day.
 */
#include "SpendingFigures.h"

#include "Helpers.h"
#include "SpendingGroups.h"

#include <algorithm>
#include <optional>

namespace {

class GroupTotals {
public:
    void Add(const std::string& name, double amount)
    {
        const std::size_t group = groups_.IndexOf(name);
        // An index just past the totals marks a new name; adding its total at once keeps totals_
        // in step with the names.
        if (group == totals_.size())
            totals_.push_back(0);
        totals_[group] += amount;
    }

    // `total` is what all groups cost together, so 30 of 120 gives 25 percent; a zero total gives
    // 0 instead of a division by zero. Groups of equal cost stay in the order they were first
    // added.
    std::vector<SpendingFigures::Group> MostExpensiveFirst(double total) const
    {
        std::vector<SpendingFigures::Group> list;
        for (std::size_t group = 0; group < totals_.size(); ++group)
            list.push_back({groups_.Names()[group], totals_[group], total != 0 ? totals_[group] / total * 100 : 0});
        std::stable_sort(list.begin(), list.end(),
                         [](const auto& a, const auto& b) { return a.yearlyCost > b.yearlyCost; });
        return list;
    }

private:
    SpendingGroups groups_;
    std::vector<double> totals_;
};

}  // namespace

CalendarDate SpendingFigures::PaidSince(CalendarDate today)
{
    // For 10 May 2025 this is 11 May 2024, so the same date is not counted in both years. 29
    // February 2024 is clamped to 28 February 2023 and gives 1 March 2023.
    return CalendarDate::clampedToMonth(today.year - 1, today.month, today.day).addDays(1);
}

SpendingFigures SpendingFigures::Calculate(const RecordList& records, CalendarDate today, std::string_view currency)
{
    SpendingFigures figures;
    std::vector<SpendingSubscription> all;
    for (const RecordPtr& record : records) {
        if (std::optional<SpendingSubscription> subscription = SpendingSubscription::Read(record)) {
            if (std::find(figures.currencies.begin(), figures.currencies.end(), subscription->Currency())
                == figures.currencies.end())
                figures.currencies.push_back(subscription->Currency());
            all.push_back(std::move(*subscription));
        } else {
            figures.unreadable.push_back(record);
        }
    }
    if (figures.currencies.empty())
        figures.currencies.emplace_back(Helpers::DefaultCurrency);
    const bool known = std::find(figures.currencies.begin(), figures.currencies.end(), currency) != figures.currencies.end();
    // A currency that no readable record uses gives way to the first one met in the list.
    figures.currency = known ? std::string(currency) : figures.currencies.front();
    const CalendarDate paidSince = PaidSince(today);
    std::vector<SpendingSubscription> readable;
    for (SpendingSubscription& subscription : all) {
        for (const PaymentSchedule::Payment& payment : subscription.PaidBetween(paidSince, today))
            if (payment.currency == figures.currency)
                figures.paidLastYear += payment.amount;
        // The payments are read before this, because the subscription is moved away here.
        if (subscription.Currency() == figures.currency)
            readable.push_back(std::move(subscription));
        else
            ++figures.otherCurrency;
    }
    figures.forecast = SpendingForecast(readable, today);

    // Three payments of 20 within the forecast make 60. It reads the forecast's days when called,
    // so the forecast must be set first.
    const auto costInForecast = [&figures](const SpendingSubscription& subscription) {
        const auto days = subscription.PaymentsBetween(figures.forecast.First(), figures.forecast.Last());
        return subscription.Cost() * static_cast<double>(days.size());
    };
    GroupTotals types, gateways;
    double allYearlyCosts = 0;
    for (const SpendingSubscription& subscription : readable) {
        // As in the totals: one that has ended costs nothing more and is no longer counted.
        if (subscription.HasEnded(today))
            continue;
        double yearlyCost = 0;
        if (subscription.RenewsByItself()) {
            // One that ends within the coming twelve months costs what it pays until then.
            const bool endsSoon = subscription.Ends() && *subscription.Ends() < figures.forecast.Last();
            // A monthly cost of 10 with four payments left before the end gives 40, not 120.
            yearlyCost = endsSoon ? costInForecast(subscription) : subscription.YearlyEquivalent();
            figures.yearly += yearlyCost;
            ++figures.renewing;
        } else {
            yearlyCost = costInForecast(subscription);
            ++figures.paidByHand;
        }
        // Subscriptions paid by hand count here but not in figures.yearly, so they have a part in
        // the group percentages and none in the monthly figure.
        allYearlyCosts += yearlyCost;
        types.Add(subscription.Type(), yearlyCost);
        gateways.Add(subscription.Gateway(), yearlyCost);
        figures.subscriptions.push_back(
            {subscription.Record(), subscription.Type(), subscription.RenewsByItself(), yearlyCost});
    }
    figures.monthly = figures.yearly / 12;
    figures.byType = types.MostExpensiveFirst(allYearlyCosts);
    figures.byGateway = gateways.MostExpensiveFirst(allYearlyCosts);
    // Subscriptions of equal cost stay in list order.
    std::stable_sort(figures.subscriptions.begin(), figures.subscriptions.end(),
                     [](const Subscription& a, const Subscription& b) { return a.yearlyCost > b.yearlyCost; });
    return figures;
}
