#include "DueMark.h"

#include "DateText.h"
#include "Fields.h"
#include "Helpers.h"

#include <algorithm>

DueMark DueMark::Of(const SubscriptionRecord& record, CalendarDate today, int dueSoonDays)
{
    const auto renewal = DateText::Read(record.field(Field::AutoRenews), false);
    if (!renewal)
        return {};
    const long daysAway = renewal->dayNumber() - today.dayNumber();
    if (daysAway < 0) {
        if (DateText::EqualsWord(record.field(Field::Expires), DataWord::Yes))
            return {Kind::Overdue, *renewal, daysAway};
        return {};
    }
    if (daysAway <= dueSoonDays)
        return {Kind::DueSoon, *renewal, daysAway};
    return {};
}

std::string DueMark::Describe() const
{
    switch (kind) {
    case Kind::None:
        return {};
    case Kind::Overdue:
        return "Overdue since " + Helpers::FormatDate(renewal);
    case Kind::DueSoon:
        if (daysAway == 0)
            return "Due today";
        if (daysAway == 1)
            return "Due tomorrow";
        return "Due in " + std::to_string(daysAway) + " days";
    }
    return {};
}

std::vector<DuePayment> PaymentsNeedingAttention(const RecordList& records, CalendarDate today, int dueSoonDays)
{
    std::vector<DuePayment> due;
    for (const RecordPtr& record : records) {
        const DueMark mark = DueMark::Of(*record, today, dueSoonDays);
        if (mark.kind != DueMark::Kind::None)
            due.push_back({record, mark});
    }
    std::stable_sort(due.begin(), due.end(), [](const DuePayment& a, const DuePayment& b) {
        if (a.mark.kind != b.mark.kind)
            return a.mark.kind == DueMark::Kind::Overdue;
        return a.mark.renewal < b.mark.renewal;
    });
    return due;
}
