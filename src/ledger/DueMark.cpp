#include "DueMark.h"

#include "DateText.h"
#include "Fields.h"
#include "Helpers.h"
#include "PaymentSchedule.h"
#include "SubscriptionExtras.h"

#include <algorithm>
#include <optional>

namespace {

// What the marks read of a record; the fields after the ninth only when it has them, so a
// record of nine fields costs no more than its schedule.
struct Reading {
    std::optional<PaymentSchedule> schedule;
    std::optional<CalendarDate> ends;
    std::optional<NoticePeriod> notice;
    std::optional<OwnReminders> remind;

    explicit Reading(const SubscriptionRecord& record)
    {
        if (record.size() > Field::Count) {
            SubscriptionExtras extras = SubscriptionExtras::Of(record);
            ends = extras.ends;
            notice = extras.notice;
            remind = std::move(extras.remind);
        }
        Field::Texts fields;
        record.fieldsFrom(Field::Cost, std::span(fields).subspan(Field::Cost));
        schedule = PaymentSchedule::Of(fields, ends);
    }
};

long daysFrom(CalendarDate today, CalendarDate day)
{
    return day.dayNumber() - today.dayNumber();
}

// A mark about the payment on `renewal`.
DueMark markOf(DueMark::Kind kind, CalendarDate renewal, CalendarDate today)
{
    DueMark mark;
    mark.kind = kind;
    mark.renewal = renewal;
    mark.daysAway = daysFrom(today, renewal);
    return mark;
}

// The last day to cancel the first renewal that can still be cancelled, when it is at most
// `reach` days ahead; a subscription that ends has no renewal after its end to cancel.
DueMark cancelMark(const Reading& reading, CalendarDate today, int reach)
{
    if (!reading.notice)
        return {};
    const NoticePeriod& notice = *reading.notice;
    auto renewal = reading.schedule->NextPaymentFrom(notice.EarliestRenewalToCancel(today));
    // A month's notice cut short by a short month can still end today or later.
    while (renewal && notice.CancelBy(*renewal) < today)
        renewal = reading.schedule->NextPaymentFrom(renewal->addDays(1));
    if (!renewal)
        return {};
    DueMark mark = markOf(DueMark::Kind::CancelBy, *renewal, today);
    mark.cancelBy = notice.CancelBy(*renewal);
    mark.daysAway = daysFrom(today, mark.cancelBy);
    return mark.daysAway <= reach ? mark : DueMark{};
}

// The next payment at most `reach` days ahead, or a payment made by hand whose date has passed.
DueMark paymentMark(const Reading& reading, const SubscriptionRecord& record, CalendarDate today, int reach)
{
    const PaymentSchedule& schedule = *reading.schedule;
    if (const auto next = schedule.NextPaymentFrom(today))
        return daysFrom(today, *next) <= reach ? markOf(DueMark::Kind::DueSoon, *next, today) : DueMark{};
    if (schedule.Renewal() < today && DateText::EqualsWord(record.field(Field::Expires), DataWord::Yes))
        return markOf(DueMark::Kind::Overdue, schedule.Renewal(), today);
    return {};
}

}  // namespace

DueMark DueMark::Of(const SubscriptionRecord& record, CalendarDate today, int dueSoonDays)
{
    const Reading reading(record);
    if (!reading.schedule)
        return {};
    if (reading.schedule->HasEnded(today)) {
        DueMark ended = markOf(Kind::Ended, reading.schedule->Renewal(), today);
        ended.ends = *reading.ends;
        ended.daysAway = daysFrom(today, ended.ends);
        return ended;
    }
    const std::optional<OwnReminders>& own = reading.remind;
    // Told nothing: no lead time reaches any day ahead.
    const int reach = !own ? dueSoonDays : own->IsOff() ? -1 : own->leadTimes->Largest();
    if (const DueMark cancel = cancelMark(reading, today, reach); cancel.kind != Kind::None)
        return cancel;
    return paymentMark(reading, record, today, reach);
}

std::string DueMark::Describe() const
{
    switch (kind) {
    case Kind::None:
        return {};
    case Kind::Overdue:
        return "Overdue since " + Helpers::FormatDate(renewal);
    case Kind::CancelBy:
        return "Cancel by " + Helpers::FormatDate(cancelBy);
    case Kind::Ended:
        return "Ended on " + Helpers::FormatDate(ends);
    case Kind::DueSoon:
        if (daysAway == 0)
            return "Due today";
        if (daysAway == 1)
            return "Due tomorrow";
        return "Due in " + std::to_string(daysAway) + " days";
    }
    return {};
}

void AddPaymentsToTell(const RecordPtr& record, CalendarDate today, const LeadTimes& leadTimes,
                       std::vector<DuePayment>& due)
{
    // Nine fields or fewer, and nothing near: the common case costs no more than the schedule.
    const Reading reading(*record);
    if (!reading.schedule || reading.schedule->HasEnded(today))
        return;
    const std::optional<OwnReminders>& own = reading.remind;
    if (own && own->IsOff())
        return;
    const LeadTimes& told = own ? *own->leadTimes : leadTimes;
    const auto tell = [&](DueMark mark) {
        if (mark.kind == DueMark::Kind::None)
            return;
        if (mark.kind != DueMark::Kind::Overdue)
            mark.leadTime = *told.Reached(mark.daysAway);
        due.push_back({record, mark});
    };
    tell(cancelMark(reading, today, told.Largest()));
    tell(paymentMark(reading, *record, today, told.Largest()));
}

std::vector<DuePayment> PaymentsNeedingAttention(const RecordList& records, CalendarDate today,
                                                 const LeadTimes& leadTimes)
{
    std::vector<DuePayment> due;
    for (const RecordPtr& record : records)
        AddPaymentsToTell(record, today, leadTimes, due);
    SortByAttention(due);
    return due;
}

void SortByAttention(std::vector<DuePayment>& due)
{
    const auto dayNamed = [](const DueMark& mark) {
        return mark.kind == DueMark::Kind::CancelBy ? mark.cancelBy : mark.renewal;
    };
    std::stable_sort(due.begin(), due.end(), [&dayNamed](const DuePayment& a, const DuePayment& b) {
        const bool aOverdue = a.mark.kind == DueMark::Kind::Overdue;
        if (aOverdue != (b.mark.kind == DueMark::Kind::Overdue))
            return aOverdue;
        return dayNamed(a.mark) < dayNamed(b.mark);
    });
}
