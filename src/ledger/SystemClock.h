#pragma once

#include "Clock.h"

// The machine's local date and time.
class SystemClock : public Clock {
public:
    LocalDateTime now() const override;
};
