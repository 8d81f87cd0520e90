/*
 * Builds a payment schedule from a renewal and a last payment text, settles how many cycles past
 * the renewal to go, and formats that payment and the one before it as the new pair. Update and
 * MarkPaid differ only in how they get the cycle count. UpdateOne applies Update to a record and
 * turns its exception into a result, which UpdateAll gathers over a list.
 */
#include "RollForward.h"

#include "DateText.h"
#include "Fields.h"
#include "Helpers.h"
#include "PaymentSchedule.h"

#include <algorithm>
#include <stdexcept>

namespace RollForward {

namespace {

std::invalid_argument unreadable(std::string_view text)
{
    return std::invalid_argument("The date \"" + std::string(text) + "\" cannot be read.");
}

PaymentSchedule scheduleOf(BillingCycle cycle, std::string_view renewal, std::string_view lastPayment)
{
    auto schedule = PaymentSchedule::Read(renewal, lastPayment, cycle, true);
    // Text that does not split into three parts gets the message about the format; three parts
    // that still give no schedule get the one quoting the text.
    if (!schedule)
        throw DateText::Split(renewal).count != 3 ? std::invalid_argument("Date must be MM/DD/YYYY") : unreadable(renewal);
    return std::move(*schedule);
}

// The payments `cycles` and `cycles` - 1 cycles after the renewal, as the new renewal and
// last payment.
RolledDates datesAt(const PaymentSchedule& schedule, long cycles, std::string_view renewal)
{
    const auto next = schedule.CyclesAfterRenewal(cycles);
    // For 1 cycle this is the renewal itself, which is how MarkPaid turns it into the last
    // payment.
    const auto before = schedule.CyclesAfterRenewal(cycles - 1);
    if (!next || !before)
        throw unreadable(renewal);
    return {Helpers::FormatDate(*next), Helpers::FormatDate(*before)};
}

}  // namespace

RolledDates Update(BillingCycle cycle, std::string_view renewal, std::string_view lastPayment, CalendarDate today,
                   std::optional<CalendarDate> ends)
{
    const PaymentSchedule schedule = scheduleOf(cycle, renewal, lastPayment);
    long cycles = schedule.CyclesToReach(today);
    if (ends) {
        // Monthly from 15 January with an end on 20 March: 21 March is reached after 3 cycles, so
        // the last payment allowed is 2 cycles on, 15 March.
        const long lastBeforeEnd = schedule.CyclesToReach(ends->addDays(1)) - 1;
        cycles = std::max(0L, std::min(cycles, lastBeforeEnd));
    }
    return datesAt(schedule, cycles, renewal);
}

RolledDates MarkPaid(BillingCycle cycle, std::string_view renewal, std::string_view lastPayment)
{
    return datesAt(scheduleOf(cycle, renewal, lastPayment), 1, renewal);
}

Rolled UpdateOne(SubscriptionRecord& record, CalendarDate today)
{
    Field::Texts fields;
    // Only the fields from Cost on are fetched, so earlier ones must not be read from `fields`.
    record.fieldsFrom(Field::Cost, std::span(fields).subspan(Field::Cost));
    if (!DateText::EqualsWord(fields[Field::Expires], DataWord::No))
        return Rolled::Kept;
    const auto cycle = BillingCycle::Read(fields[Field::BillingCycle]);
    if (!cycle)
        return Rolled::Kept;
    try {
        const std::string_view renewal = fields[Field::AutoRenews];
        const std::string_view lastPayment = fields[Field::LastPaymentDate];
        const RolledDates rolled = Update(*cycle, renewal, lastPayment, today, PaymentSchedule::EndOf(record));
        if (renewal == rolled.renewal && lastPayment == rolled.lastPayment)
            return Rolled::Kept;
        // `rolled` owns its texts, so they outlast the rewriting of the record; the views into the
        // old fields are not used after this.
        record.setField(Field::AutoRenews, rolled.renewal);
        record.setField(Field::LastPaymentDate, rolled.lastPayment);
        return Rolled::Moved;
    } catch (const std::invalid_argument&) {
        return Rolled::Unreadable;
    }
}

Outcome UpdateAll(RecordList& records, CalendarDate today)
{
    Outcome outcome;
    for (const RecordPtr& record : records) {
        const Rolled rolled = UpdateOne(*record, today);
        if (rolled == Rolled::Moved)
            outcome.changed = true;
        else if (rolled == Rolled::Unreadable)
            outcome.skipped.push_back(record);
    }
    return outcome;
}

}  // namespace RollForward
