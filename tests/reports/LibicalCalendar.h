#pragma once

#include "CalendarEvent.h"

// Reads a calendar back through libical, expanding each rule to its first `occurrences`
// dates with libical's own iterator. Throws std::runtime_error when the file cannot be read
// or libical finds an error in it.
namespace LibicalCalendar {

CalendarFile Read(const QString& path, int occurrences);

}  // namespace LibicalCalendar
