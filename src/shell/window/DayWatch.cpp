#include "DayWatch.h"

#include "EventPass.h"

#include <algorithm>

namespace {

constexpr int SecondsInDay = 24 * 60 * 60;
// The timer may fire a little early; past midnight by this much, the date has surely moved.
constexpr std::chrono::milliseconds PastMidnight{500};

}  // namespace

DayWatch::DayWatch(const Clock& clock, QObject* parent) : QObject(parent), clock_(clock), day_(clock.today())
{
    // The minute check may come a little late; it saves waking the machine for it.
    everyMinute_.setTimerType(Qt::VeryCoarseTimer);
    everyMinute_.callOnTimeout(this, &DayWatch::Check);
    everyMinute_.start(CheckEvery);
    // A coarse timer hours long may be off by minutes: midnight is kept to the millisecond.
    atMidnight_.setTimerType(Qt::PreciseTimer);
    atMidnight_.setSingleShot(true);
    atMidnight_.callOnTimeout(this, &DayWatch::Check);
    armMidnight();
}

void DayWatch::Check()
{
    armMidnight();
    if (EventPass::IsRunning())
        return;
    const CalendarDate today = clock_.today();
    if (today == day_)
        return;
    day_ = today;
    emit dayChanged();
}

std::chrono::milliseconds DayWatch::UntilNextCheck() const
{
    return std::min(everyMinute_.remainingTimeAsDuration(), atMidnight_.remainingTimeAsDuration());
}

void DayWatch::armMidnight()
{
    const int secondsLeft = SecondsInDay - std::clamp(clock_.now().secondsOfDay, 0, SecondsInDay - 1);
    atMidnight_.start(std::chrono::seconds(secondsLeft) + PastMidnight);
}
