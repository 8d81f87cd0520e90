#pragma once

#include "SubscriptionBook.h"

#include <QString>

class Prompts;

// The first ten names, "(no name)" for an empty one, then how many more there are.
QString NamesList(const SubscriptionBook::Names& names);

// Names the rows whose date or cost cannot be read, at most ten of them; says nothing when
// there are none.
void ReportUnreadable(Prompts& prompts, const SubscriptionBook::Names& names);
