#pragma once

#include "CalendarEvent.h"

// Reads a calendar through Python's icalendar, run as a separate process, with dateutil
// expanding each rule to its first `occurrences` dates. Throws std::runtime_error when the
// file cannot be read.
namespace PythonCalendar {

CalendarFile Read(const QString& path, int occurrences);

}  // namespace PythonCalendar
