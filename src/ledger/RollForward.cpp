#include "RollForward.h"

#include "DateText.h"
#include "Fields.h"
#include "Helpers.h"

#include <optional>
#include <stdexcept>

namespace RollForward {

namespace {

std::invalid_argument unreadable(std::string_view text)
{
    return std::invalid_argument("The date \"" + std::string(text) + "\" cannot be read.");
}

// A stored date with the day its text names: "02/30/2025" is 28 February, yet its day is
// the 30th, and that is the day to keep in longer months.
struct StoredDate {
    CalendarDate date;
    int day = 1;
};

std::optional<StoredDate> readStored(std::string_view text)
{
    const DateText::Parts parts = DateText::Split(text);
    if (parts.count != 3)
        return std::nullopt;
    const auto date = DateText::Read(text, true);
    if (!date)
        return std::nullopt;
    return StoredDate{*date, *DateText::WholeNumber(parts.part[1])};
}

StoredDate readRenewal(std::string_view text)
{
    if (DateText::Split(text).count != 3)
        throw std::invalid_argument("Date must be MM/DD/YYYY");
    const auto renewal = readStored(text);
    if (!renewal)
        throw unreadable(text);
    return *renewal;
}

// The renewal's own day, unless a short month cut it to the month's last day: then the
// last payment still remembers the day the subscription was taken on.
int dayToRoll(const StoredDate& renewal, std::string_view lastPaymentText)
{
    const CalendarDate& date = renewal.date;
    if (date.day != CalendarDate::daysInMonth(date.year, date.month))
        return renewal.day;
    const auto lastPayment = readStored(lastPaymentText);
    return lastPayment && lastPayment->day > renewal.day ? lastPayment->day : renewal.day;
}

// `day` in the month with this index (year * 12 + month - 1), capped at the month's last
// day. A year outside 1 to 9999 makes the renewal unreadable rather than a text no reader takes.
CalendarDate onDay(int monthIndex, int day, std::string_view renewal)
{
    const int year = monthIndex / 12, month = monthIndex % 12 + 1;
    if (year < 1 || year > 9999)
        throw unreadable(renewal);
    return CalendarDate::clampedToMonth(year, month, day);
}

int monthIndex(const CalendarDate& date)
{
    return date.year * 12 + date.month - 1;
}

// Cycles of months on the renewal's remembered day: a renewal ahead stays, as it may be
// the user's own date (the end of a free trial); one behind moves, however far, to the first
// date of its cycle from today on. The last payment is one cycle before.
RolledDates rollMonths(const StoredDate& stored, int day, CalendarDate today, int monthsPerCycle,
                       std::string_view renewal)
{
    int next = monthIndex(stored.date);
    CalendarDate nextDate = stored.date;
    if (nextDate < today) {
        // Whole cycles up to the one that holds today's month, then one more if its date has passed.
        next += (monthIndex(today) - next) / monthsPerCycle * monthsPerCycle;
        nextDate = onDay(next, day, renewal);
        if (nextDate < today) {
            next += monthsPerCycle;
            nextDate = onDay(next, day, renewal);
        }
    }
    const CalendarDate before = onDay(next - monthsPerCycle, day, renewal);
    return {Helpers::FormatDate(nextDate), Helpers::FormatDate(before)};
}

// A date a number of days away, unreadable when it would leave the years 1 to 9999.
CalendarDate daysAway(const CalendarDate& date, long days, std::string_view renewal)
{
    const CalendarDate moved = date.addDays(days);
    if (moved.year < 1 || moved.year > 9999)
        throw unreadable(renewal);
    return moved;
}

RolledDates rollDays(const CalendarDate& stored, CalendarDate today, int daysPerCycle, std::string_view renewal)
{
    CalendarDate next = stored;
    if (next < today) {
        const long behind = today.dayNumber() - stored.dayNumber();
        next = daysAway(stored, (behind + daysPerCycle - 1) / daysPerCycle * daysPerCycle, renewal);
    }
    return {Helpers::FormatDate(next), Helpers::FormatDate(daysAway(next, -daysPerCycle, renewal))};
}

}  // namespace

RolledDates Update(BillingCycle cycle, std::string_view renewal, std::string_view lastPayment, CalendarDate today)
{
    const StoredDate stored = readRenewal(renewal);
    if (cycle.unit == BillingCycle::Unit::Days)
        return rollDays(stored.date, today, cycle.length, renewal);
    return rollMonths(stored, dayToRoll(stored, lastPayment), today, cycle.length, renewal);
}

RolledDates UpdateMonthly(std::string_view renewal, std::string_view lastPayment, CalendarDate today)
{
    return Update({BillingCycle::Unit::Months, 1}, renewal, lastPayment, today);
}

RolledDates UpdateAnnually(std::string_view renewal, std::string_view lastPayment, CalendarDate today)
{
    return Update({BillingCycle::Unit::Months, 12}, renewal, lastPayment, today);
}

RolledDates MarkPaid(BillingCycle cycle, std::string_view renewal, std::string_view lastPayment)
{
    const StoredDate stored = readRenewal(renewal);
    const std::string paid = Helpers::FormatDate(stored.date);
    if (cycle.unit == BillingCycle::Unit::Days)
        return {Helpers::FormatDate(daysAway(stored.date, cycle.length, renewal)), paid};
    const int next = monthIndex(stored.date) + cycle.length;
    return {Helpers::FormatDate(onDay(next, dayToRoll(stored, lastPayment), renewal)), paid};
}

int DayKept(std::string_view renewal, std::string_view lastPayment)
{
    return dayToRoll(readRenewal(renewal), lastPayment);
}

Outcome UpdateAll(RecordList& records, std::size_t columns, CalendarDate today)
{
    Outcome outcome;
    for (const RecordPtr& record : records) {
        record->padTo(columns);
        if (!DateText::EqualsWord(record->field(Field::Expires), DataWord::No))
            continue;
        const auto cycle = BillingCycle::Read(record->field(Field::BillingCycle));
        if (!cycle)
            continue;
        try {
            const std::string_view renewal = record->field(Field::AutoRenews);
            const std::string_view lastPayment = record->field(Field::LastPaymentDate);
            const RolledDates rolled = Update(*cycle, renewal, lastPayment, today);
            if (renewal != rolled.renewal || lastPayment != rolled.lastPayment) {
                record->setField(Field::AutoRenews, rolled.renewal);
                record->setField(Field::LastPaymentDate, rolled.lastPayment);
                outcome.changed = true;
            }
        } catch (const std::invalid_argument&) {
            outcome.skipped.push_back(record);
        }
    }
    return outcome;
}

}  // namespace RollForward
