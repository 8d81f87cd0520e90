#pragma once

#include "Clock.h"
#include "DueMark.h"
#include "LeadTimes.h"
#include "RecordList.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <cstddef>
#include <vector>

class SubscriptionBook;

// Reminders while the window runs: each check looks through the open file's payments and
// shows one desktop notification of those that came within a lead time and were not told
// yet, by this copy, another, or "--remind". It never asks anything. Like Find, it reads a
// slice of rows at a time between the window's other events, on the window's thread, since
// the book's changes rewrite the records in place.
class RunningReminders : public QObject {
    Q_OBJECT
public:
    RunningReminders(const SubscriptionBook& book, const Clock& clock, QObject* parent = nullptr);

    void SetLeadTimes(const LeadTimes& leadTimes) { leadTimes_ = leadTimes; }

    // A short list is checked within Check() itself.
    static constexpr std::size_t RowsPerSlice = 16384;
    // A notification the desktop did not take is tried again this much later: a payment is
    // not told until it is shown.
    static constexpr std::chrono::minutes RetryAfter{5};

    // A notification was not taken, and a check is due RetryAfter later.
    bool WillRetry() const { return retry_.isActive(); }

public slots:
    // Checks the book as it is now; a check still running begins again. Nothing without a file.
    void Check();

signals:
    // A check has ended, whether or not it told anything.
    void checked();

private:
    void checkSlice();
    void tell();

    const SubscriptionBook& book_;
    const Clock& clock_;
    LeadTimes leadTimes_;
    // The check running: what it looks through, as of its start.
    QString file_;
    CalendarDate today_;
    LeadTimes checkedLeadTimes_;
    RecordList rows_;
    std::size_t next_ = 0;
    std::vector<DuePayment> due_;
    QTimer slice_;
    QTimer retry_;
};
