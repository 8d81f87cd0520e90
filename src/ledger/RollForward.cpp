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

// `day` in the month (0 and 13 step into the neighbouring year), capped at the month's last
// day. A year outside 1 to 9999 makes the renewal unreadable rather than a text no reader takes.
CalendarDate onDay(int year, int month, int day, std::string_view renewal)
{
    if (month < 1) {
        month += 12;
        --year;
    } else if (month > 12) {
        month -= 12;
        ++year;
    }
    if (year < 1 || year > 9999)
        throw unreadable(renewal);
    return CalendarDate::clampedToMonth(year, month, day);
}

}  // namespace

RolledDates UpdateMonthly(std::string_view renewal, std::string_view lastPayment, CalendarDate today)
{
    const StoredDate stored = readRenewal(renewal);
    const int day = dayToRoll(stored, lastPayment);
    // A renewal ahead stays: it may be the user's own date, the end of a free trial.
    CalendarDate next = stored.date;
    if (next < today) {
        next = onDay(today.year, today.month, day, renewal);
        if (next < today)
            next = onDay(today.year, today.month + 1, day, renewal);
    }
    const CalendarDate before = onDay(next.year, next.month - 1, day, renewal);
    return {Helpers::FormatDate(next), Helpers::FormatDate(before)};
}

RolledDates UpdateAnnually(std::string_view renewal, std::string_view lastPayment, CalendarDate today)
{
    const StoredDate stored = readRenewal(renewal);
    const int day = dayToRoll(stored, lastPayment);
    // However many years behind, one pass reaches the first anniversary from today on.
    CalendarDate next = stored.date;
    if (next < today) {
        next = onDay(today.year, next.month, day, renewal);
        if (next < today)
            next = onDay(today.year + 1, next.month, day, renewal);
    }
    const CalendarDate before = onDay(next.year - 1, next.month, day, renewal);
    return {Helpers::FormatDate(next), Helpers::FormatDate(before)};
}

Outcome UpdateAll(RecordList& records, std::size_t columns, CalendarDate today)
{
    Outcome outcome;
    for (const RecordPtr& record : records) {
        record->padTo(columns);
        if (!DateText::EqualsWord(record->field(Field::Expires), DataWord::No))
            continue;
        const std::string_view cycle = record->field(Field::BillingCycle);
        const bool monthly = DateText::EqualsWord(cycle, DataWord::Monthly);
        if (!monthly && !DateText::EqualsWord(cycle, DataWord::Annually))
            continue;
        try {
            const std::string_view renewal = record->field(Field::AutoRenews);
            const std::string_view lastPayment = record->field(Field::LastPaymentDate);
            const RolledDates rolled = monthly ? UpdateMonthly(renewal, lastPayment, today)
                                               : UpdateAnnually(renewal, lastPayment, today);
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
