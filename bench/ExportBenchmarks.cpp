// The three exports of the list as the window shows it, in rows per second.
#include "BenchPrompts.h"
#include "DataFixture.h"
#include "ExcelExport.h"
#include "PdfExport.h"
#include "PrintedReport.h"
#include "windowMain.h"

#include <QPrinter>

#include <benchmark/benchmark.h>

namespace {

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

void ExportExcel(benchmark::State& state)
{
    LoadedWindow loaded(state.range(0));
    const QString path = DataFixture::ScratchPath(QStringLiteral("export.xlsx"));
    for (auto _ : state)
        ExcelExport::Write(path, loaded.snapshot);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void PrintReport(benchmark::State& state)
{
    LoadedWindow loaded(state.range(0));
    const QString path = DataFixture::ScratchPath(QStringLiteral("printed.pdf"));
    for (auto _ : state) {
        // A printer redirected to a file, as the printer dialog can leave it.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageOrientation(QPageLayout::Landscape);
        if (!PrintedReport::Print(loaded.snapshot, printer))
            state.SkipWithError("the report could not be printed");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void ExportPdf(benchmark::State& state)
{
    LoadedWindow loaded(state.range(0));
    const QString path = DataFixture::ScratchPath(QStringLiteral("export.pdf"));
    for (auto _ : state)
        PdfExport::Write(path, loaded.snapshot);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(ExportExcel)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(PrintReport)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportPdf)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
