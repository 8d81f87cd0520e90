#pragma once

#include "CalendarDate.h"
#include "RecordList.h"

// The narrowed views of the list. Each keeps the master order and shares the records.
namespace ListViews {

// Renewing from today to the end of this month.
RecordList RemainingThisMonth(const RecordList& records, CalendarDate today);

// Renewing in the previous, the current or the next month.
RecordList AroundNextMonth(const RecordList& records, CalendarDate today);

}  // namespace ListViews
