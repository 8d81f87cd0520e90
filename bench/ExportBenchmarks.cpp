// The three exports of the list as the window shows it, in rows per second.
#include "BenchPrompts.h"
#include "DataFixture.h"
#include "ExcelExport.h"
#include "Helpers.h"
#include "PdfExport.h"
#include "PrintedReport.h"
#include "windowMain.h"

#include <QPrinter>

#include <benchmark/benchmark.h>

namespace {

QDate today()
{
    const CalendarDate date = DataFixture::Now().date;
    return {date.year, date.month, date.day};
}

// The window with the fixture file of `rows` records loaded; loading is not measured.
struct LoadedWindow {
    explicit LoadedWindow(long rows) { window.LoadSubsFromCommandLine(DataFixture::FileWith(rows)); }

    FixedClock clock{DataFixture::Now()};
    BenchPrompts prompts;
    windowMain window{clock, prompts};
};

void ExportExcel(benchmark::State& state)
{
    LoadedWindow loaded(state.range(0));
    const windowMain& window = loaded.window;
    const QString path = DataFixture::ScratchPath(QStringLiteral("export.xlsx"));
    const QString todayText = QString::fromStdString(Helpers::FormatDate(DataFixture::Now().date));
    for (auto _ : state) {
        ExcelExport::Write(path, window.listBox_subs->Model(), window.txtStillDue->text(), window.txtDueNext->text(),
                           todayText);
    }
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
        if (!PrintedReport::Print(*loaded.window.listBox_subs, printer, today()))
            state.SkipWithError("the report could not be printed");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void ExportPdf(benchmark::State& state)
{
    LoadedWindow loaded(state.range(0));
    const QString path = DataFixture::ScratchPath(QStringLiteral("export.pdf"));
    for (auto _ : state)
        PdfExport::Write(path, *loaded.window.listBox_subs, today());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(ExportExcel)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(PrintReport)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportPdf)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
