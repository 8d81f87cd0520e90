#pragma once

#include "LeadTimes.h"

// The lead times chosen in the window's "Mark Due Within", which "--remind" without "--days"
// follows too, so the login reminder tells what the window would.
namespace LeadTimeSetting {

// The default when none was chosen, or what was stored cannot be read.
LeadTimes Stored();
void Store(const LeadTimes& leadTimes);

}  // namespace LeadTimeSetting
