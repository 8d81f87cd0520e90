#pragma once

#include "Clock.h"
#include "ReadCommandLine.h"

class DesktopNotifier;

// "--remind": the payments of a data file that need attention, without any window, sent as
// one desktop notification and listed on the standard output. The file is only read.
namespace RemindCommand {

// What to print and the exit code: 0 whether or not a notification service answered, 1
// when the file cannot be read. A notification goes out in every case but "nothing due and
// every row read", so that a reminder at login is never silent.
ReadCommandLine::Outcome Run(const ReadCommandLine::RemindRequest& request, const Clock& clock,
                             DesktopNotifier& notifier);

// For main(): runs it, prints, then stays in the background for the user to choose "Open"
// on the notification. Returns the exit code.
int RunAndWait(const ReadCommandLine::RemindRequest& request, const Clock& clock);

}  // namespace RemindCommand
