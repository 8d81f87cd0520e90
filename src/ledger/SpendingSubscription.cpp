/*
 * Turns a record into the cost, currency and payment schedule that the spending figures work with.
 * Read is the only way in, since the constructor is private, and it gives nothing unless both cost
 * and schedule can be read. Type and Payment Gateway are looked up in the record when asked for,
 * while payment days and renewal come from the schedule.
 */
#include "SpendingSubscription.h"

#include "DateText.h"
#include "Fields.h"
#include "Helpers.h"
#include "PriceHistory.h"
#include "SubscriptionExtras.h"

namespace {

std::optional<double> readCost(std::string_view text)
{
    // A readable amount has to win first, as the fallback below turns whatever else FormatCost
    // accepts into 0.
    if (const auto amount = Helpers::ReadAmount(text))
        return amount;
    // A cost the dialogs would store as 0.00: blank, or a currency sign alone.
    if (Helpers::FormatCost(text))
        return 0.0;
    return std::nullopt;
}

}  // namespace

SpendingSubscription::SpendingSubscription(RecordPtr record, double cost, std::string currency,
                                           PaymentSchedule schedule)
    : record_(std::move(record)), cost_(cost), currency_(std::move(currency)), schedule_(std::move(schedule))
{
}

std::optional<SpendingSubscription> SpendingSubscription::Read(const RecordPtr& record)
{
    const std::string_view costText = record->field(Field::Cost);
    const auto cost = readCost(costText);
    auto schedule = PaymentSchedule::Of(*record);
    if (!cost || !schedule)
        return std::nullopt;
    return SpendingSubscription(record, *cost, std::string(Helpers::CurrencyOf(costText)), std::move(*schedule));
}

std::string SpendingSubscription::GroupName(std::string_view text)
{
    // Trimmed first, so spaces around a text neither start a group of their own nor hide a blank
    // one.
    text = Helpers::Trimmed(text);
    if (text.empty() || DateText::EqualsWord(text, DataWord::Choose))
        return "Other";
    return std::string(text);
}

std::string SpendingSubscription::Type() const
{
    return GroupName(record_->field(Field::Type));
}

std::string SpendingSubscription::Gateway() const
{
    return GroupName(record_->field(Field::PaymentGateway));
}

double SpendingSubscription::YearlyEquivalent() const
{
    // Also guards the next line: one that renews by itself has a known cycle to dereference.
    if (!RenewsByItself())
        return 0;
    const BillingCycle& cycle = *schedule_.Cycle();
    // 364 days: 52 weeks, the count a weekly payment is budgeted by.
    const double perYear = cycle.unit == BillingCycle::Unit::Days ? 364.0 / cycle.length : 12.0 / cycle.length;
    return cost_ * perYear;
}

std::vector<PaymentSchedule::Payment> SpendingSubscription::PaidBetween(CalendarDate first, CalendarDate today) const
{
    // Stops at yesterday, since a payment scheduled for today is still due, whereas one marked as
    // paid today counts in the loop below.
    if (RenewsByItself())
        return schedule_.PaymentsMadeBetween(first, today.addDays(-1), PriceHistory::Of(*record_, today));
    std::vector<PaymentSchedule::Payment> paid;
    // Marked payments are stored after the ninth field, so a shorter record has none to parse.
    if (record_->size() <= Field::Count)
        return paid;
    for (const DatedAmount& payment : SubscriptionExtras::Of(*record_).payments)
        if (!(payment.date < first) && !(today < payment.date))
            paid.push_back({payment.date, payment.amount.amount, payment.amount.currency});
    return paid;
}
