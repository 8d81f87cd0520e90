#pragma once

#include "CalendarDate.h"
#include "Clock.h"

#include <QObject>
#include <QTimer>

#include <chrono>

// Tells when the local date is no longer the one last seen: at local midnight, and within a
// minute of a resume from sleep or a change of the clock or time zone, which no timer marks.
class DayWatch : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::minutes CheckEvery{1};

    explicit DayWatch(const Clock& clock, QObject* parent = nullptr);

    CalendarDate Day() const { return day_; }
    // Looks at the clock now. While a load or save lets events through, the list must not
    // change under it, so the check waits for the next one.
    void Check();
    // When the next check comes: the sooner of the next minute and local midnight.
    std::chrono::milliseconds UntilNextCheck() const;

signals:
    void dayChanged();

private:
    void armMidnight();

    const Clock& clock_;
    CalendarDate day_;
    QTimer everyMinute_;
    QTimer atMidnight_;
};
