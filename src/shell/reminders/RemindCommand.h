#pragma once

#include "Clock.h"
#include "ReadCommandLine.h"

// "--remind": the payments of a data file that need attention, without any window, sent as
// one desktop notification and listed on the standard output. The file is only read.
namespace RemindCommand {

// What to print and the exit code: 0 whether or not a notification service answered, 1
// when the file cannot be read.
ReadCommandLine::Outcome Run(const ReadCommandLine::RemindRequest& request, const Clock& clock);

}  // namespace RemindCommand
