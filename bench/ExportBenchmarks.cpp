// The printed report and the PDF export of the list as the window shows it, in rows per
// second, and the raw PDF writer drawing the report's cells as the baseline of the two.
#include "DataFixture.h"
#include "LoadedWindow.h"
#include "PdfExport.h"
#include "PrintedReport.h"
#include "SReport.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <benchmark/benchmark.h>

#include <algorithm>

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
    TimeExport(state, QStringLiteral("export.pdf"), PdfExport::Write);
}

// QPdfWriter alone on the export's page size: the nine cells of each row as plain text at the
// report's places, as many rows to a page as the report fits.
void PdfBaseline(benchmark::State& state)
{
    LoadedWindow loaded(state.range(0));
    const QString path = DataFixture::ScratchPath(QStringLiteral("baseline.pdf"));
    const SReport report;
    const ReportSection& body = report.DetailGroup()->Detail();
    QList<double> lefts;
    for (const auto& control : body.Controls())
        if (const auto* field = dynamic_cast<const FieldControl*>(control.get()))
            lefts << field->Left();
    std::sort(lefts.begin(), lefts.end());
    const QPageSize pageSize(QSizeF(758, 578), QPageSize::Point, QString(), QPageSize::ExactMatch);
    const double pageInches = 578.0 / 72 - report.PageHeader()->Height() - report.PageFooter()->Height();
    const int rowsPerPage = static_cast<int>(pageInches / body.Height());
    for (auto _ : state) {
        QPdfWriter writer(path);
        writer.setPageLayout(QPageLayout(pageSize, QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        painter.setFont(QFont(QStringLiteral("Helvetica"), 12));
        const double dotsPerInch = writer.logicalDpiY();
        int onPage = 0;
        for (const RecordPtr& row : loaded.snapshot.rows) {
            if (onPage == rowsPerPage) {
                writer.newPage();
                onPage = 0;
            }
            const double baseline = (report.PageHeader()->Height() + body.Height() * onPage++ + 0.18) * dotsPerInch;
            for (qsizetype column = 0; column < lefts.size(); ++column)
                painter.drawText(QPointF(lefts[column] * dotsPerInch, baseline), loaded.snapshot.ShownCell(row, column));
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(PrintReport)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportPdf)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(PdfBaseline)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
