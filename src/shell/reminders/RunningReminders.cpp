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
}

void RunningReminders::Check()
{
    slice_.stop();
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
    const std::size_t last = std::min(rows_.size(), next_ + RowsPerSlice);
    for (; next_ < last; ++next_) {
        const DueMark mark = DueMark::Of(*rows_[next_], today_, checkedLeadTimes_.Largest());
        if (mark.kind != DueMark::Kind::None)
            due_.push_back({rows_[next_], mark});
    }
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
    ReminderRound round(file_, checkedLeadTimes_, today_);
    const Reminder untold(round.Untold(due_), checkedLeadTimes_.Largest());
    // Not shown is not told: the next check tries again.
    if (!untold.IsEmpty() && DesktopNotifier::Notify(untold.Summary(), untold.NotificationBody()).isEmpty())
        round.Told();
}
