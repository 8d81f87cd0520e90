#include "SpendingSubscription.h"

#include "DateText.h"
#include "Fields.h"
#include "Helpers.h"
#include "RollForward.h"

#include <algorithm>
#include <stdexcept>

namespace {

std::optional<double> readCost(std::string_view text)
{
    if (const auto amount = Helpers::ReadAmount(text))
        return amount;
    // A cost the dialogs would store as $0.00: blank, or a currency sign alone.
    if (Helpers::FormatCost(text))
        return 0.0;
    return std::nullopt;
}

int monthIndex(const CalendarDate& date)
{
    return date.year * 12 + date.month - 1;
}

}  // namespace

SpendingSubscription::SpendingSubscription(RecordPtr record, double cost, CalendarDate renewal,
                                           std::optional<BillingCycle> cycle, int dayKept)
    : record_(std::move(record)), cost_(cost), renewal_(renewal), cycle_(cycle), dayKept_(dayKept)
{
}

std::optional<SpendingSubscription> SpendingSubscription::Read(const RecordPtr& record)
{
    const auto cost = readCost(record->field(Field::Cost));
    const std::string_view renewalText = record->field(Field::AutoRenews);
    const auto renewal = DateText::Read(renewalText, false);
    if (!cost || !renewal)
        return std::nullopt;
    std::optional<BillingCycle> cycle;
    if (DateText::EqualsWord(record->field(Field::Expires), DataWord::No))
        cycle = BillingCycle::Read(record->field(Field::BillingCycle));
    int dayKept = renewal->day;
    if (cycle && cycle->unit == BillingCycle::Unit::Months) {
        try {
            dayKept = RollForward::DayKept(renewalText, record->field(Field::LastPaymentDate));
        } catch (const std::invalid_argument&) {
            return std::nullopt;  // the roll-forward cannot read it either
        }
    }
    return SpendingSubscription(record, *cost, *renewal, cycle, dayKept);
}

std::string SpendingSubscription::GroupName(std::string_view text)
{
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
    if (!cycle_)
        return 0;
    // 364 days: 52 weeks, the count a weekly payment is budgeted by.
    const double perYear = cycle_->unit == BillingCycle::Unit::Days ? 364.0 / cycle_->length : 12.0 / cycle_->length;
    return cost_ * perYear;
}

std::vector<CalendarDate> SpendingSubscription::PaymentsBetween(CalendarDate first, CalendarDate last) const
{
    std::vector<CalendarDate> days;
    if (!cycle_) {
        if (first <= renewal_ && renewal_ <= last)
            days.push_back(renewal_);
        return days;
    }
    const int length = cycle_->length;
    if (cycle_->unit == BillingCycle::Unit::Days) {
        long step = 0;
        if (renewal_ < first)
            step = (first.dayNumber() - renewal_.dayNumber() + length - 1) / length;
        for (CalendarDate day = renewal_.addDays(step * length); day <= last; day = day.addDays(length))
            days.push_back(day);
        return days;
    }
    int month = monthIndex(renewal_);
    if (renewal_ < first)
        month += std::max(0, (monthIndex(first) - month) / length - 1) * length;
    for (;; month += length) {
        const CalendarDate day = CalendarDate::clampedToMonth(month / 12, month % 12 + 1, dayKept_);
        if (last < day)
            return days;
        if (!(day < first))
            days.push_back(day);
    }
}
