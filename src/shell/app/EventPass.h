#pragma once

// The one place where long file work lets the window repaint. Only paint events are
// processed, so no button can run in the middle of a load or a save.
namespace EventPass {

void Run();
// How many passes have run since the program started.
long Count();
// True inside a pass: whatever runs from a timer then runs in the middle of file work.
bool IsRunning();

}  // namespace EventPass
