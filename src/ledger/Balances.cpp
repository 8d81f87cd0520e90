#include "Balances.h"

#include "Fields.h"
#include "Helpers.h"
#include "PaymentSchedule.h"

#include <algorithm>

namespace {

CalendarDate firstOfMonthAfter(CalendarDate date, int months)
{
    const int index = date.year * 12 + (date.month - 1) + months;
    return {index / 12, index % 12 + 1, 1};
}

std::size_t countedCurrencies(const Balances::Sums& sums)
{
    return static_cast<std::size_t>(std::count_if(sums.begin(), sums.end(), [](const auto& sum) { return sum.counted; }));
}

}  // namespace

Balances Balances::Calculate(const RecordList& records, CalendarDate today)
{
    Balances totals;
    const CalendarDate endOfMonth = firstOfMonthAfter(today, 1).addDays(-1);
    const CalendarDate nextMonth = firstOfMonthAfter(today, 1);
    const CalendarDate endOfNextMonth = firstOfMonthAfter(today, 2).addDays(-1);
    Field::Texts fields;
    for (const RecordPtr& record : records) {
        record->fieldsFrom(Field::Cost, std::span(fields).subspan(Field::Cost));
        if (Helpers::Trimmed(fields[Field::AutoRenews]).empty() || Helpers::Trimmed(fields[Field::Cost]).empty())
            continue;  // nothing to count, and nothing wrong to tell the user about
        const auto schedule = PaymentSchedule::Of(fields);
        if (!schedule || !schedule->Cost()) {
            totals.skipped.push_back(record);
            continue;
        }
        const Money& cost = *schedule->Cost();
        auto sum = std::find_if(totals.stillDue.begin(), totals.stillDue.end(),
                                [&cost](const Sum& each) { return each.currency == cost.currency; });
        if (sum == totals.stillDue.end()) {
            totals.stillDue.push_back({cost.currency});
            totals.dueNext.push_back({cost.currency});
            sum = totals.stillDue.end() - 1;
        }
        Sum& later = totals.dueNext[static_cast<std::size_t>(sum - totals.stillDue.begin())];
        if (const std::size_t payments = schedule->CountBetween(today, endOfMonth)) {
            sum->amount += cost.amount * static_cast<double>(payments);
            sum->counted = true;
        }
        if (const std::size_t payments = schedule->CountBetween(nextMonth, endOfNextMonth)) {
            later.amount += cost.amount * static_cast<double>(payments);
            later.counted = true;
        }
    }
    return totals;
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
    if (text.empty())
        text = (sums.empty() ? std::string(Helpers::DefaultCurrency) : sums.front().currency) + Helpers::FormatAmount(0);
    return text;
}

double Balances::AmountIn(const Sums& sums, std::string_view currency)
{
    const auto sum = std::find_if(sums.begin(), sums.end(), [currency](const Sum& each) { return each.currency == currency; });
    return sum == sums.end() ? 0 : sum->amount;
}

bool Balances::MixesCurrencies() const
{
    return countedCurrencies(stillDue) > 1 || countedCurrencies(dueNext) > 1;
}
