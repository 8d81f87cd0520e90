#pragma once

#include "CalendarDate.h"
#include "LeadTimes.h"
#include "RecordList.h"
#include "SubscriptionRecord.h"

#include <string>
#include <vector>

// Whether a subscription needs the user's attention: a renewal close ahead, the last day to
// cancel one close ahead, a payment made by hand whose date has passed, or its end passed.
// A row's own reminders ("remind=") replace the general lead times for it.
struct DueMark {
    enum class Kind { None, DueSoon, CancelBy, Overdue, Ended };

    Kind kind = Kind::None;
    CalendarDate renewal;  // the payment it is about
    long daysAway = 0;  // from today to the day it names; negative when overdue or ended
    CalendarDate cancelBy;  // CancelBy: the last day to cancel the renewal
    CalendarDate ends;  // Ended: its last day
    int leadTime = 0;  // the nearest lead time reached, as PaymentsToTell finds it

    static constexpr int DefaultDueSoonDays = 3;
    // A leap year: a window that wide already takes in every yearly payment.
    static constexpr int MostDueSoonDays = 366;

    // Ended: today is after its end date. Cancel by: the last day to cancel a coming renewal
    // ("notice=") is from today up to the lead time ahead. Due soon: the next payment of its
    // schedule is from today up to the lead time ahead. Overdue: a renewal before today on a
    // row paid by hand ("Expires" = "Yes"). The lead time is the row's own largest, or
    // `dueSoonDays`; a row told nothing ("remind=off") is never due soon.
    static DueMark Of(const SubscriptionRecord& record, CalendarDate today, int dueSoonDays);

    // "Due today", "Due tomorrow", "Due in 2 days", "Cancel by 12/05/2026", "Overdue since
    // 12/01/2026", "Ended on 11/30/2026"; empty for None.
    std::string Describe() const;
};

struct DuePayment {
    RecordPtr record;
    DueMark mark;
};

// What the reminders tell of one row, added to `due`: the last day to cancel its renewal and
// the payment itself, each within its lead times, with the lead time each reached. Nothing for
// a row that has ended or is told nothing.
void AddPaymentsToTell(const RecordPtr& record, CalendarDate today, const LeadTimes& leadTimes,
                       std::vector<DuePayment>& due);
// Those of every row: the overdue payments, then the others, each by the day they name, then
// in list order.
std::vector<DuePayment> PaymentsNeedingAttention(const RecordList& records, CalendarDate today,
                                                 const LeadTimes& leadTimes);
// Puts payments gathered in list order in the order above.
void SortByAttention(std::vector<DuePayment>& due);
