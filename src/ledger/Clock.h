#pragma once

#include "LocalDateTime.h"

// Where "now" comes from: the machine's clock in the program, a set time in tests.
class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalDateTime now() const = 0;
    CalendarDate today() const { return now().date; }
};
