#pragma once

#include "CalendarDate.h"
#include "RecordList.h"
#include "SubscriptionRecord.h"

#include <string>
#include <vector>

// Whether a payment needs the user's attention: a renewal close ahead, or a payment made by
// hand whose date has passed.
struct DueMark {
    enum class Kind { None, DueSoon, Overdue };

    Kind kind = Kind::None;
    CalendarDate renewal;  // the payment it is about
    long daysAway = 0;  // from today to the renewal; negative when overdue

    static constexpr int DefaultDueSoonDays = 3;
    // A leap year: a window that wide already takes in every yearly payment.
    static constexpr int MostDueSoonDays = 366;

    // Due soon: the next payment of its schedule is from today up to `dueSoonDays` days
    // ahead. Overdue: a renewal before today on a row paid by hand ("Expires" = "Yes").
    static DueMark Of(const SubscriptionRecord& record, CalendarDate today, int dueSoonDays);

    // "Due today", "Due tomorrow", "Due in 2 days", "Overdue since 12/01/2026"; empty for None.
    std::string Describe() const;
};

struct DuePayment {
    RecordPtr record;
    DueMark mark;
};

// The overdue payments, then the ones due soon, each by date, then in list order.
std::vector<DuePayment> PaymentsNeedingAttention(const RecordList& records, CalendarDate today, int dueSoonDays);
// Puts payments gathered in list order in the order above.
void SortByAttention(std::vector<DuePayment>& due);
