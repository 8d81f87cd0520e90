#pragma once

#include "CellFormat.h"
#include "FormatCache.h"
#include "Worksheet.h"

#include <deque>
#include <string>

struct lxw_workbook;

// An .xlsx workbook built in memory and written to its destination by Close().
// Rows stream to temporary files as they are written, so memory stays flat however
// many rows a sheet gets; in exchange each sheet must be filled row by row, in order.
// Every failure throws std::runtime_error with the reason; the messages never name the file,
// which the caller knows and may be only a temporary one.
class Workbook {
public:
    // `destination` is a UTF-8 path; nothing is created there before Close().
    explicit Workbook(const std::string& destination);
    // A workbook that was never closed is dropped without writing anything.
    ~Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    // A new sheet with the default name (Sheet1, Sheet2, ...).
    Worksheet& AddWorksheet();
    // A new format: no border, not bold. Formats that end up alike share one style.
    CellFormat AddFormat() const;
    // Writes the file. An unwritable destination is only found here, and its message is the
    // system's reason, e.g. "No space left on device". The workbook and
    // its sheets cannot be used afterwards, whether or not writing succeeded.
    void Close();

private:
    void RequireOpen() const;

    lxw_workbook* workbook_;
    FormatCache formats_;
    std::deque<Worksheet> worksheets_;
};
