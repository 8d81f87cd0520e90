#pragma once

#include "LeadTimes.h"

#include <optional>
#include <string>
#include <string_view>

// A subscription's own reminders, in place of the general lead times: lead times of its own,
// or none at all ("off": never told, though still counted).
struct OwnReminders {
    std::optional<LeadTimes> leadTimes;  // nothing: off

    static OwnReminders Off() { return {}; }
    // "off" (any ASCII case, blanks around), or lead times as LeadTimes reads them.
    static std::optional<OwnReminders> Read(std::string_view text);
    // "off", or "7,3,0"
    std::string Text() const;
    bool IsOff() const { return !leadTimes; }

    bool operator==(const OwnReminders&) const = default;
};
