#pragma once

#include "BenchPrompts.h"
#include "DataFixture.h"
#include "windowMain.h"

// The window with the fixture file of `rows` records loaded, and the snapshot its export
// commands would hand over; neither the load nor the snapshot is measured.
struct LoadedWindow {
    explicit LoadedWindow(long rows)
    {
        window.LoadSubsFromCommandLine(DataFixture::FileWith(rows));
        snapshot = DataFixture::SnapshotOf(window);
    }

    FixedClock clock{DataFixture::Now()};
    BenchPrompts prompts;
    windowMain window{clock, prompts};
    ReportSnapshot snapshot;
};
