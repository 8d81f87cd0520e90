/*
 * Works out payment dates by counting whole cycles from the stored renewal date, not by stepping
 * from one payment to the next, so a short month does not lower the day of later ones. Of takes
 * the texts from a record, Read builds the schedule from the dates and cycle, and Of then adds
 * cost and end date. Queries turn a day into a cycle number with cyclesFrom, and cycle numbers
 * back into dates with CyclesAfterRenewal. The lists, the count and the payments all run through
 * forEachBetween, which applies the end date.
 */
#include "PaymentSchedule.h"

#include "DateText.h"
#include "SubscriptionExtras.h"

#include <algorithm>

namespace {

bool isMonthEnd(const CalendarDate& date)
{
    return date.day == CalendarDate::daysInMonth(date.year, date.month);
}

// Dates built from a month index are capped at the month's last day, so 31 lands on the end of
// every month.
constexpr int MonthEnd = 31;

// Picks the day of the month that later payments aim for. Only a cycle of months with a renewal on
// a month's last day needs the last payment's help; otherwise the renewal's own day stands.
int dayKeptFor(const CalendarDate& renewal, std::string_view lastPaymentText, const std::optional<BillingCycle>& cycle)
{
    if (!cycle || cycle->unit != BillingCycle::Unit::Months || !isMonthEnd(renewal))
        return renewal.day;
    // A short month cut the renewal down to its last day: the last payment still remembers
    // the day the subscription was taken on.
    // "02/30/2025" is 28 February, yet its day is the 30th, the day to keep in longer months.
    const auto lastPayment = DateText::ReadStored(lastPaymentText, true);
    if (!lastPayment)
        return renewal.day;
    // Two month ends in a row: a quarterly 31st saved as 11/30 and 02/28 is still the 31st.
    // A yearly payment keeps its day, as 28 February is far more common than the 29th.
    if (cycle->length % 12 != 0 && isMonthEnd(lastPayment->date))
        return MonthEnd;
    // A monthly renewal on 02/28/2025 last paid on 01/30/2025 keeps 30, so March is paid on the
    // 30th. The larger of the two is taken, as a last payment on an earlier day says nothing of a
    // cut.
    return std::max(lastPayment->dayWritten, renewal.day);
}

}  // namespace

PaymentSchedule::PaymentSchedule(CalendarDate renewal, std::optional<BillingCycle> cycle, bool renewsByItself,
                                 int dayKept)
    : renewal_(renewal), cycle_(cycle), renewsByItself_(renewsByItself), dayKept_(dayKept)
{
}

std::optional<PaymentSchedule> PaymentSchedule::Of(const SubscriptionRecord& record)
{
    Field::Texts fields;
    record.fieldsFrom(Field::Cost, std::span(fields).subspan(Field::Cost));
    return Of(fields, EndOf(record));
}

std::optional<CalendarDate> PaymentSchedule::EndOf(const SubscriptionRecord& record)
{
    // Most records have nine fields: they cost no parsing.
    if (record.size() <= Field::Count)
        return std::nullopt;
    return SubscriptionExtras::Of(record).ends;
}

std::optional<PaymentSchedule> PaymentSchedule::Of(const Field::Texts& fields, std::optional<CalendarDate> ends)
{
    const auto cycle = BillingCycle::Read(fields[Field::BillingCycle]);
    // The word must be there: a blank or unknown text in this field makes a single payment, even
    // with a cycle that reads.
    const bool renewsByItself = cycle && DateText::EqualsWord(fields[Field::Expires], DataWord::No);
    auto schedule = Read(fields[Field::AutoRenews], fields[Field::LastPaymentDate], cycle, renewsByItself);
    if (schedule) {
        schedule->cost_ = Money::Read(fields[Field::Cost]);
        schedule->ends_ = ends;
    }
    return schedule;
}

std::optional<PaymentSchedule> PaymentSchedule::Read(std::string_view renewal, std::string_view lastPayment,
                                                     std::optional<BillingCycle> cycle, bool renewsByItself)
{
    const auto stored = DateText::ReadStored(renewal, false);
    if (!stored)
        return std::nullopt;
    const CalendarDate date = stored->date;
    // A caller may ask for a repeating schedule with a cycle that did not read. Clearing the flag
    // here keeps the rule that renewsByItself_ implies cycle_, which forEachBetween needs before
    // it calls cyclesFrom.
    return PaymentSchedule(date, cycle, renewsByItself && cycle, dayKeptFor(date, lastPayment, cycle));
}

std::optional<CalendarDate> PaymentSchedule::CyclesAfterRenewal(long cycles) const
{
    // Answered before the cycle is looked at, so a schedule without one still has its renewal
    // date.
    if (cycles == 0)
        return renewal_;
    if (!cycle_)
        return std::nullopt;
    CalendarDate date;
    if (cycle_->unit == BillingCycle::Unit::Days) {
        date = renewal_.addDays(cycles * cycle_->length);
    } else {
        const long index = renewal_.monthIndex() + cycles * cycle_->length;
        // Index 12 is January of year 1 and 120000 January of year 10000. The test is made on the
        // long, before the cast to int could cut it.
        if (index < 12 || index >= 10000 * 12)
            return std::nullopt;
        date = CalendarDate::fromMonthIndex(static_cast<int>(index), dayKept_);
    }
    if (date.year < 1 || date.year > 9999)
        return std::nullopt;
    return date;
}

long PaymentSchedule::CyclesToReach(CalendarDate day) const
{
    if (!(renewal_ < day) || !cycle_)
        return 0;
    return cyclesFrom(day);
}

// Reads cycle_ unchecked, so callers make sure there is one. Unlike CyclesToReach it goes below
// zero for days before the renewal.
long PaymentSchedule::cyclesFrom(CalendarDate day) const
{
    const long length = cycle_->length;
    if (cycle_->unit == BillingCycle::Unit::Days) {
        const long days = day.dayNumber() - renewal_.dayNumber();
        // Division rounds towards zero, which is up for a day before the renewal.
        return days > 0 ? (days + length - 1) / length : days / length;
    }
    // Whole cycles up to the one in the day's month, then one more if its date is before the day.
    const long months = day.monthIndex() - renewal_.monthIndex();
    // Rounded down on both sides of the renewal: with a cycle of 3 months, 4 months before gives
    // -2. That payment lies 6 months before, ahead of the day, so the last line moves on to -1.
    const long cycles = months >= 0 ? months / length : -((-months + length - 1) / length);
    const CalendarDate date =
        CalendarDate::fromMonthIndex(static_cast<int>(renewal_.monthIndex() + cycles * length), dayKept_);
    return date < day ? cycles + 1 : cycles;
}

std::optional<CalendarDate> PaymentSchedule::NextPaymentFrom(CalendarDate day) const
{
    std::optional<CalendarDate> next;
    if (!renewsByItself_)
        next = renewal_ < day ? std::nullopt : std::optional<CalendarDate>(renewal_);
    else
        next = CyclesAfterRenewal(CyclesToReach(day));
    // A payment on the end date itself still counts. Later ones could only lie further past it, so
    // there is no need to look on.
    if (next && ends_ && *ends_ < *next)
        return std::nullopt;
    return next;
}

template <typename Visit>
void PaymentSchedule::forEachBetween(CalendarDate first, CalendarDate last, Visit visit, bool beforeRenewal) const
{
    // Cutting the range once holds for both the single payment and the repeating ones below.
    if (ends_ && *ends_ < last)
        last = *ends_;
    if (!renewsByItself_) {
        if (!(renewal_ < first) && !(last < renewal_))
            visit(renewal_);
        return;
    }
    // For a monthly renewal on 10 June and a range from 1 April, CyclesToReach starts at 0, the
    // renewal, while cyclesFrom starts at -2, 10 April. Dates rise with the count, so the first
    // one past the range, or past the year 9999, ends the loop.
    for (long cycles = beforeRenewal ? cyclesFrom(first) : CyclesToReach(first);; ++cycles) {
        const auto date = CyclesAfterRenewal(cycles);
        if (!date || last < *date)
            return;
        visit(*date);
    }
}

std::vector<CalendarDate> PaymentSchedule::DatesBetween(CalendarDate first, CalendarDate last) const
{
    std::vector<CalendarDate> dates;
    forEachBetween(first, last, [&dates](const CalendarDate& date) { dates.push_back(date); });
    return dates;
}

std::size_t PaymentSchedule::CountBetween(CalendarDate first, CalendarDate last) const
{
    std::size_t count = 0;
    forEachBetween(first, last, [&count](const CalendarDate&) { ++count; });
    return count;
}

std::vector<PaymentSchedule::Payment> PaymentSchedule::PaymentsBetween(CalendarDate first, CalendarDate last,
                                                                      const PriceHistory& prices) const
{
    return paymentsBetween(first, last, prices, false);
}

std::vector<PaymentSchedule::Payment> PaymentSchedule::PaymentsMadeBetween(CalendarDate first, CalendarDate last,
                                                                          const PriceHistory& prices) const
{
    // A payment made once has no cycles to count back through, so only a repeating schedule looks
    // before its renewal.
    return paymentsBetween(first, last, prices, renewsByItself_);
}

std::vector<PaymentSchedule::Payment> PaymentSchedule::paymentsBetween(CalendarDate first, CalendarDate last,
                                                                      const PriceHistory& prices,
                                                                      bool beforeRenewal) const
{
    std::vector<Payment> payments;
    // Without a readable cost the list stays empty, even when prices holds entries for these days.
    if (cost_)
        forEachBetween(
            first, last,
            [&](const CalendarDate& date) {
                Money price = prices.On(date, *cost_);
                payments.push_back({date, price.amount, std::move(price.currency)});
            },
            beforeRenewal);
    return payments;
}
