#pragma once

#include "SubscriptionBook.h"

class Prompts;

// Names the rows whose date or cost cannot be read, at most ten of them; says nothing when
// there are none.
void ReportUnreadable(Prompts& prompts, const SubscriptionBook::Names& names);
