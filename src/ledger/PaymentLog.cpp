#include "PaymentLog.h"

#include "DateText.h"
#include "Fields.h"
#include "Money.h"
#include "SubscriptionExtras.h"

#include <algorithm>
#include <optional>

namespace PaymentLog {

namespace {

// The entry in force on `day`: the latest on or before it, the later in the file of two on one day.
const DatedAmount* inForce(const std::vector<DatedAmount>& prices, CalendarDate day)
{
    const DatedAmount* found = nullptr;
    for (const DatedAmount& price : prices)
        if (!(day < price.date) && (!found || !(price.date < found->date)))
            found = &price;
    return found;
}

// Puts the price from `day`, in place of an entry of that day.
void setPrice(std::vector<DatedAmount>& prices, CalendarDate day, const Money& amount)
{
    const auto sameDay = std::find_if(prices.rbegin(), prices.rend(), [day](const DatedAmount& price) {
        return price.date == day;
    });
    if (sameDay == prices.rend())
        prices.push_back({day, amount});
    else
        sameDay->amount = amount;
}

// The last payment date as the schedule reads it: a day the month lacks is its last day.
std::optional<CalendarDate> lastPaymentOf(const SubscriptionRecord& record)
{
    const DateText::Parts parts = DateText::Split(record.field(Field::LastPaymentDate));
    return parts.count == 3 ? DateText::FromParts(parts, true) : std::nullopt;
}

}  // namespace

void NotePayment(SubscriptionRecord& record, CalendarDate today)
{
    const auto cost = Money::Read(record.field(Field::Cost));
    if (!cost)
        return;
    SubscriptionExtras extras = SubscriptionExtras::Of(record);
    extras.payments.push_back({today, *cost});
    extras.WriteInto(record);
}

void NotePriceChange(const SubscriptionRecord& before, SubscriptionRecord& edited, CalendarDate today)
{
    const std::string_view oldCost = before.field(Field::Cost);
    const std::string_view newCost = edited.field(Field::Cost);
    const auto oldPrice = Money::Read(oldCost);
    const auto newPrice = Money::Read(newCost);
    // "$10" made "$10.00" is the same price.
    if (oldCost == newCost || !newPrice || oldPrice == newPrice)
        return;
    SubscriptionExtras extras = SubscriptionExtras::Of(edited);
    const DatedAmount* now = inForce(extras.prices, today);
    if (oldPrice && (!now || !(now->amount == *oldPrice)))
        setPrice(extras.prices, lastPaymentOf(before).value_or(today), *oldPrice);
    setPrice(extras.prices, today, *newPrice);
    extras.WriteInto(edited);
}

}  // namespace PaymentLog
