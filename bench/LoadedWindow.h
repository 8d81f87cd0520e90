#pragma once

#include "BenchPrompts.h"
#include "DataFixture.h"
#include "windowMain.h"

#include <benchmark/benchmark.h>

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

// An export of the loaded window's snapshot, write(path, snapshot), timed once per iteration
// into the scratch file `fileName`, in rows per second.
template <typename Write>
void TimeExport(benchmark::State& state, const QString& fileName, Write write)
{
    LoadedWindow loaded(state.range(0));
    const QString path = DataFixture::ScratchPath(fileName);
    for (auto _ : state)
        write(path, loaded.snapshot);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
