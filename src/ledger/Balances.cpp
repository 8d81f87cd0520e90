#include "Balances.h"

#include "DateText.h"
#include "Fields.h"
#include "Helpers.h"

namespace {

CalendarDate firstOfMonthAfter(CalendarDate date, int months)
{
    const int index = date.year * 12 + (date.month - 1) + months;
    return {index / 12, index % 12 + 1, 1};
}

}  // namespace

Balances Balances::Calculate(const RecordList& records, LocalDateTime now)
{
    Balances totals;
    const CalendarDate nextMonth = firstOfMonthAfter(now.date, 1);
    const CalendarDate monthAfterNext = firstOfMonthAfter(now.date, 2);
    for (const RecordPtr& record : records) {
        const std::string_view renewalText = record->field(Field::AutoRenews);
        const std::string_view costText = record->field(Field::Cost);
        if (Helpers::Trimmed(renewalText).empty() || Helpers::Trimmed(costText).empty())
            continue;  // nothing to count, and nothing wrong to tell the user about
        const auto renewal = DateText::Read(renewalText, false);
        const auto cost = Helpers::ReadAmount(costText);
        if (!renewal || !cost) {
            totals.skipped.push_back(record);
            continue;
        }
        // A renewal day stands for its 00:00, so today counts only at midnight itself.
        const bool fromNow = *renewal > now.date || (*renewal == now.date && now.secondsOfDay == 0);
        const bool afterNow = *renewal > now.date;
        if (fromNow && *renewal < nextMonth)
            totals.stillDue += *cost;
        if (*renewal < monthAfterNext) {
            const std::string_view expires = record->field(Field::Expires);
            if (afterNow && DateText::EqualsWord(expires, DataWord::No))
                totals.dueNext += *cost;
            else if (*renewal > nextMonth && DateText::EqualsWord(expires, DataWord::Yes))
                totals.dueNext += *cost;
        }
    }
    return totals;
}
