#pragma once

#include "Clock.h"

// A clock that shows whatever time it was set to.
class FixedClock : public Clock {
public:
    explicit FixedClock(LocalDateTime now = {}) : now_(now) {}
    LocalDateTime now() const override { return now_; }
    void set(LocalDateTime now) { now_ = now; }

private:
    LocalDateTime now_;
};
