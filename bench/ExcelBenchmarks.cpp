// The Excel export of the list as shown, beside libxlsxwriter alone writing the same cells.
#include "DataFixture.h"
#include "ExcelExport.h"
#include "LoadedWindow.h"

#include <QFile>

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <string>

namespace {

void ExportExcel(benchmark::State& state)
{
    TimeExport(state, QStringLiteral("export.xlsx"), ExcelExport::Write);
}

// What the library needs at the least for the same workbook: the same texts and borders in
// constant-memory mode, no checks, no safe write.
void ExcelBaseline(benchmark::State& state)
{
    // Loaded before the loop, so filling the list is not timed.
    LoadedWindow loaded(state.range(0));
    const std::string path = QFile::encodeName(DataFixture::ScratchPath(QStringLiteral("baseline.xlsx"))).toStdString();
    const ReportSnapshot& snapshot = loaded.snapshot;
    const auto columns = static_cast<lxw_col_t>(snapshot.headings.size());
    for (auto _ : state) {
        // In constant-memory mode a row is flushed once a later one is begun, so cells must be
        // written row by row, headings first.
        lxw_workbook_options options{.constant_memory = LXW_TRUE, .tmpdir = nullptr, .use_zip64 = LXW_FALSE};
        lxw_workbook* workbook = workbook_new_opt(path.c_str(), &options);
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
        // The range includes its last column, so nine headings give 0 to 8.
        worksheet_set_column(sheet, 0, columns - 1, 20, nullptr);
        lxw_format* heading = workbook_add_format(workbook);
        format_set_border(heading, LXW_BORDER_THICK);
        format_set_bold(heading);
        lxw_format* cell = workbook_add_format(workbook);
        format_set_border(cell, LXW_BORDER_THIN);
        for (lxw_col_t column = 0; column < columns; ++column)
            worksheet_write_string(sheet, 0, column, snapshot.headings.at(column).toStdString().c_str(), heading);
        lxw_row_t row = 1;
        std::string text;
        for (const RecordPtr& record : snapshot.rows) {
            for (lxw_col_t column = 0; column < columns; ++column) {
                // The library takes a null-terminated string; one buffer serves all the cells,
                // which saves allocations.
                text.assign(record->field(column));
                worksheet_write_string(sheet, row, column, text.c_str(), cell);
            }
            ++row;
        }
        // Closing writes the file and frees the workbook with its sheet and formats, so each
        // iteration builds them anew and the close belongs to the measured time.
        workbook_close(workbook);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(ExcelBaseline)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
// LibreOfficeComparison looks up the larger size by the name "ExportExcel/100000"; if the
// function's name or that size changes, its line is left out without a message.
BENCHMARK(ExportExcel)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
