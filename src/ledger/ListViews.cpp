#include "ListViews.h"

#include "DateText.h"
#include "Fields.h"

#include <optional>

namespace ListViews {

namespace {

// The renewal date as the totals read it, so a row the totals call unreadable (a year
// outside 1 to 9999, a day the month lacks) is in no view. Only "M/D/Y": a fourth part
// leaves the row out.
std::optional<CalendarDate> renewal(const SubscriptionRecord& record)
{
    const std::string_view text = record.field(Field::AutoRenews);
    const auto stored = DateText::ReadStored(text, false);
    if (!stored)
        return std::nullopt;
    return stored->date;
}

}  // namespace

RecordList RemainingThisMonth(const RecordList& records, CalendarDate today)
{
    RecordList shown;
    for (const RecordPtr& record : records) {
        const auto date = renewal(*record);
        if (date && date->year == today.year && date->month == today.month && date->day >= today.day)
            shown.push_back(record);
    }
    return shown;
}

RecordList AroundNextMonth(const RecordList& records, CalendarDate today)
{
    const int current = today.monthIndex();
    RecordList shown;
    for (const RecordPtr& record : records) {
        const auto date = renewal(*record);
        if (date && date->monthIndex() >= current - 1 && date->monthIndex() <= current + 1)
            shown.push_back(record);
    }
    return shown;
}

}  // namespace ListViews
