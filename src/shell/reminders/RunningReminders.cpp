/*
 * Looks through the book's rows in slices between other events, then shows one notification of
 * what was not told yet. Check() notes the file, day, lead times and rows, and runs the first
 * slice; checkSlice() repeats by a timer until the rows are through, then calls tell() and emits
 * checked().
 */
#include "RunningReminders.h"

#include "DesktopNotifier.h"
#include "ReminderRound.h"
#include "Reminder.h"
#include "SubscriptionBook.h"

#include <algorithm>
#include <utility>

RunningReminders::RunningReminders(const SubscriptionBook& book, const Clock& clock, QObject* parent)
    : QObject(parent), book_(book), clock_(clock)
{
    // A timer of no interval runs once the events waiting are handled.
    slice_.setInterval(0);
    connect(&slice_, &QTimer::timeout, this, &RunningReminders::checkSlice);
    retry_.setSingleShot(true);
    retry_.setTimerType(Qt::VeryCoarseTimer);
    connect(&retry_, &QTimer::timeout, this, &RunningReminders::Check);
}

void RunningReminders::Check()
{
    // Ends a check under way and a retry still waiting, so no old timer runs into the new state.
    slice_.stop();
    retry_.stop();
    std::vector<DuePayment>().swap(due_);
    next_ = 0;
    if (book_.FilePath().isEmpty()) {
        RecordList().swap(rows_);
        emit checked();
        return;
    }
    file_ = book_.FilePath();
    today_ = clock_.today();
    checkedLeadTimes_ = leadTimes_;
    rows_ = book_.SubsMasterData();
    checkSlice();
}

void RunningReminders::checkSlice()
{
    // Of 20000 rows, 16384 are read within Check() and the other 3616 at the timer's next turn.
    const std::size_t last = std::min(rows_.size(), next_ + RowsPerSlice);
    for (; next_ < last; ++next_)
        AddPaymentsToTell(rows_[next_], today_, checkedLeadTimes_, due_);
    if (next_ < rows_.size()) {
        slice_.start();
        return;
    }
    slice_.stop();
    RecordList().swap(rows_);
    tell();
    std::vector<DuePayment>().swap(due_);
    emit checked();
}

void RunningReminders::tell()
{
    SortByAttention(due_);
    // Leaving this method without Told() destroys the round, which gives the lock back and
    // remembers nothing.
    ReminderRound round(file_, today_);
    const Reminder untold(round.Untold(due_), checkedLeadTimes_.Largest());
    if (untold.IsEmpty())
        return;
    // Not shown is not told: a check a little later tries again.
    if (DesktopNotifier::Notify({untold.Summary(), untold.NotificationBody(), untold.HasOverdue()}).isEmpty())
        round.Told();
    else
        retry_.start(RetryAfter);
}
