#include "RollForward.h"

#include "DateText.h"
#include "Fields.h"
#include "Helpers.h"

#include <stdexcept>

namespace RollForward {

namespace {

std::invalid_argument unreadable(std::string_view text)
{
    return std::invalid_argument("The date \"" + std::string(text) + "\" cannot be read.");
}

}  // namespace

RolledDates UpdateMonthly(std::string_view renewal, CalendarDate today)
{
    // Only the month and the day count here; the stored year plays no part.
    const DateText::Parts parts = DateText::Split(renewal);
    if (parts.count < 2)
        throw unreadable(renewal);
    const auto month = DateText::WholeNumber(parts.part[0]);
    const auto day = DateText::WholeNumber(parts.part[1]);
    if (!month || !day || *month < 1 || *month > 12 || *day < 1 || *day > 31)
        throw unreadable(renewal);

    int targetMonth = today.month, targetYear = today.year;
    if (!(*month <= today.month && today.day <= *day)) {
        ++targetMonth;
        if (targetMonth > 12) {
            targetMonth = 1;
            ++targetYear;
        }
    }
    const int previousMonth = targetMonth == 1 ? 12 : targetMonth - 1;
    const int previousYear = targetMonth == 1 ? targetYear - 1 : targetYear;
    return {Helpers::FormatDate(CalendarDate::clampedToMonth(targetYear, targetMonth, *day)),
            Helpers::FormatDate(CalendarDate::clampedToMonth(previousYear, previousMonth, *day))};
}

CalendarDate AdjustPastDate(std::string_view dateText, CalendarDate today)
{
    if (DateText::Split(dateText).count != 3)
        throw std::invalid_argument("Date must be MM/DD/YYYY");
    const auto date = DateText::Read(dateText, true);
    if (!date)
        throw unreadable(dateText);
    if (*date < today) {
        const CalendarDate later = date->addYears(1);
        if (!later.isValid())
            throw unreadable(dateText);
        return later;
    }
    return *date;
}

RolledDates UpdateAnnually(std::string_view renewal, CalendarDate today)
{
    const CalendarDate date = AdjustPastDate(renewal, today);
    const CalendarDate yearBefore = date.addYears(-1);
    if (!yearBefore.isValid())
        throw unreadable(renewal);
    return {Helpers::FormatDate(date), Helpers::FormatDate(yearBefore)};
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
            const RolledDates rolled = monthly ? UpdateMonthly(renewal, today) : UpdateAnnually(renewal, today);
            if (record->field(Field::AutoRenews) != rolled.renewal
                || record->field(Field::LastPaymentDate) != rolled.lastPayment) {
                record->setField(Field::AutoRenews, rolled.renewal);
                record->setField(Field::LastPaymentDate, rolled.lastPayment);
                outcome.changed = true;
            }
        } catch (const std::invalid_argument&) {
            outcome.skipped.emplace_back(record->field(Field::Name));
        }
    }
    return outcome;
}

}  // namespace RollForward
