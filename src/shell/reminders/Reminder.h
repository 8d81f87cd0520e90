#pragma once

#include "CalendarDate.h"
#include "DueMark.h"
#include "LeadTimes.h"
#include "RecordList.h"

#include <QString>
#include <QStringList>

// The payments of a list that need attention on a day, as the text of one reminder: a line
// each, overdue ones first, such as "Netflix $15.49 — Due tomorrow (12/14/2026)",
// "Rent $900.00 — Overdue since 12/01/2026" or "Netflix: cancel by 12/05/2026 to stop the
// renewal of 12/18/2026".
class Reminder {
public:
    Reminder(const RecordList& records, CalendarDate today, const LeadTimes& leadTimes);
    // Payments already found, in the order given.
    Reminder(const std::vector<DuePayment>& payments, int dueSoonDays);

    bool IsEmpty() const { return lines_.isEmpty(); }
    const QStringList& Lines() const { return lines_; }
    bool HasOverdue() const { return hasOverdue_; }
    // A notification is read at a glance: the first lines, then "and 9980 more".
    static constexpr int LinesInNotification = 20;
    QString NotificationBody() const;
    // "1 payment needs attention", "2 payments need attention".
    QString Summary() const;
    // What is said instead of the lines: "Nothing due in the next 3 days."
    QString NothingDue() const;

private:
    int dueSoonDays_;
    bool hasOverdue_ = false;
    QStringList lines_;
};
