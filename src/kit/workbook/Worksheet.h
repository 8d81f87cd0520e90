#pragma once

#include "CellFormat.h"

#include <cstdint>
#include <string>

class FormatCache;
struct lxw_worksheet;

// One sheet of a Workbook, valid until the workbook is closed. Columns and rows are
// zero-based: column 0 is A, row 0 is the first row. Every failure throws
// std::runtime_error naming the cell and the reason.
class Worksheet {
public:
    Worksheet(lxw_worksheet* sheet, FormatCache& formats);

    // Width in characters, for the columns firstColumn to lastColumn inclusive.
    void SetColumnWidth(std::uint32_t firstColumn, std::uint32_t lastColumn, double width);

    // A text cell holding `text` (UTF-8) exactly, never read as a number or date.
    // Rows must be written in ascending order: only the current row is kept in memory,
    // and an earlier row is refused. An empty text leaves a blank cell that keeps
    // the format.
    void CellText(std::uint32_t column, std::uint32_t row, const CellFormat& format,
                  const std::string& text);

private:
    lxw_worksheet* sheet_;
    FormatCache& formats_;
};
