#include "ListViews.h"

#include "DateText.h"
#include "Fields.h"

#include <optional>

namespace ListViews {

namespace {

struct MonthDayYear {
    std::optional<int> month, day, year;
};

// The renewal text's three parts; nothing when it has another number of parts.
std::optional<MonthDayYear> renewalParts(const SubscriptionRecord& record)
{
    if (!record.hasKey(Field::AutoRenews))
        return std::nullopt;
    const DateText::Parts parts = DateText::Split(record.field(Field::AutoRenews));
    if (parts.count != 3)
        return std::nullopt;
    return MonthDayYear{DateText::WholeNumber(parts.part[0]), DateText::WholeNumber(parts.part[1]),
                        DateText::WholeNumber(parts.part[2])};
}

}  // namespace

RecordList RemainingThisMonth(const RecordList& records, CalendarDate today)
{
    RecordList shown;
    for (const RecordPtr& record : records) {
        const auto parts = renewalParts(*record);
        if (parts && parts->month && parts->day && parts->year && *parts->year == today.year
            && *parts->month == today.month && *parts->day >= today.day)
            shown.push_back(record);
    }
    return shown;
}

RecordList AroundNextMonth(const RecordList& records, CalendarDate today)
{
    const int current = today.year * 12 + today.month - 1;
    RecordList shown;
    for (const RecordPtr& record : records) {
        const auto parts = renewalParts(*record);
        if (!parts || !parts->month || !parts->year)
            continue;
        const int renewal = *parts->year * 12 + *parts->month - 1;
        if (*parts->month >= 1 && *parts->month <= 12 && renewal >= current - 1 && renewal <= current + 1)
            shown.push_back(record);
    }
    return shown;
}

}  // namespace ListViews
