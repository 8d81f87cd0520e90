/*
 * Hands the adding up to RunningBalances and turns the resulting sums into text, single amounts
 * and a mixed-currency check.
 */
#include "Balances.h"

#include "Helpers.h"
#include "RunningBalances.h"

#include <algorithm>

namespace {

std::size_t countedCurrencies(const Balances::Sums& sums)
{
    return static_cast<std::size_t>(std::count_if(sums.begin(), sums.end(), [](const auto& sum) { return sum.counted; }));
}

}  // namespace

Balances Balances::Calculate(const RecordList& records, CalendarDate today)
{
    return RunningBalances(records, today).Totals();
}

std::string Balances::Text(const Sums& sums)
{
    std::string text;
    for (const Sum& sum : sums) {
        if (!sum.counted)
            continue;
        if (!text.empty())
            text += " + ";
        text += sum.currency + Helpers::FormatAmount(sum.amount);
    }
    // Reached when no sum is counted; a currency that is listed without payments still lends its
    // symbol to the zero.
    if (text.empty())
        text = (sums.empty() ? std::string(Helpers::DefaultCurrency) : sums.front().currency) + Helpers::FormatAmount(0);
    return text;
}

double Balances::AmountIn(const Sums& sums, std::string_view currency)
{
    const auto sum = std::find_if(sums.begin(), sums.end(), [currency](const Sum& each) { return each.currency == currency; });
    return sum == sums.end() ? 0 : sum->amount;
}

// Each total is judged alone: dollars only in one and euros only in the other do not count as
// mixed.
bool Balances::MixesCurrencies() const
{
    return countedCurrencies(stillDue) > 1 || countedCurrencies(dueNext) > 1;
}
