// The printed report and the PDF export of the list as the window shows it, in rows per second.
#include "DataFixture.h"
#include "LoadedWindow.h"
#include "PdfExport.h"
#include "PrintedReport.h"

#include <QPrinter>

#include <benchmark/benchmark.h>

namespace {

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

BENCHMARK(PrintReport)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportPdf)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
