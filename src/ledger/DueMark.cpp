#include "DueMark.h"

#include "DateText.h"
#include "Fields.h"
#include "Helpers.h"
#include "PaymentSchedule.h"

#include <algorithm>

DueMark DueMark::Of(const SubscriptionRecord& record, CalendarDate today, int dueSoonDays)
{
    const auto schedule = PaymentSchedule::Of(record);
    if (!schedule)
        return {};
    if (const auto next = schedule->NextPaymentFrom(today)) {
        const long daysAway = next->dayNumber() - today.dayNumber();
        return daysAway <= dueSoonDays ? DueMark{Kind::DueSoon, *next, daysAway} : DueMark{};
    }
    // No payment from today on: a payment made by hand whose date has passed.
    if (DateText::EqualsWord(record.field(Field::Expires), DataWord::Yes))
        return {Kind::Overdue, schedule->Renewal(), schedule->Renewal().dayNumber() - today.dayNumber()};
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
    SortByAttention(due);
    return due;
}

void SortByAttention(std::vector<DuePayment>& due)
{
    std::stable_sort(due.begin(), due.end(), [](const DuePayment& a, const DuePayment& b) {
        if (a.mark.kind != b.mark.kind)
            return a.mark.kind == DueMark::Kind::Overdue;
        return a.mark.renewal < b.mark.renewal;
    });
}
