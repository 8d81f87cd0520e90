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

// The length of a currency sign at the start of a UTF-8 text, 0 when there is none.
std::size_t currencySignLength(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (text.front() == '$')
        return 1;
    // U+00A2 cent to U+00A5 yen: ¢ £ ¤ ¥
    if (text.size() >= 2 && byte(0) == 0xC2 && byte(1) >= 0xA2 && byte(1) <= 0xA5)
        return 2;
    // U+20A0 to U+20CF, the currency symbols block (€, ₹, ₽ ...)
    if (text.size() >= 3 && byte(0) == 0xE2
        && ((byte(1) == 0x82 && byte(2) >= 0xA0) || (byte(1) == 0x83 && byte(2) <= 0x8F)))
        return 3;
    return 0;
}

}  // namespace

std::optional<double> Balances::ReadCost(std::string_view text)
{
    text = Helpers::Trimmed(text);
    text.remove_prefix(currencySignLength(text));
    return Helpers::WholeNumber(text);
}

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
        const auto cost = ReadCost(costText);
        if (!renewal || !cost) {
            totals.skipped.emplace_back(record->field(Field::Name));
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
