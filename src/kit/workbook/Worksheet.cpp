#include "Worksheet.h"

#include "FormatCache.h"
#include "ThrowOnFailure.h"

#include <stdexcept>

namespace {

// The library counts columns in 16 bits; a larger index must not wrap onto column A.
lxw_col_t LibraryColumn(std::uint32_t column)
{
    if (column >= LXW_COL_MAX) {
        throw std::runtime_error("Column " + std::to_string(column)
                                 + " is beyond the last column of a sheet ("
                                 + std::to_string(LXW_COL_MAX - 1) + ")");
    }
    return static_cast<lxw_col_t>(column);
}

}  // namespace

Worksheet::Worksheet(lxw_worksheet* sheet, FormatCache& formats)
    : sheet_(sheet), formats_(formats)
{
}

void Worksheet::SetColumnWidth(std::uint32_t firstColumn, std::uint32_t lastColumn, double width)
{
    ThrowOnFailure(worksheet_set_column(sheet_, LibraryColumn(firstColumn),
                                        LibraryColumn(lastColumn), width, nullptr),
                   "Cannot set the width of columns " + std::to_string(firstColumn) + " to "
                       + std::to_string(lastColumn));
}

void Worksheet::CellText(std::uint32_t column, std::uint32_t row, const CellFormat& format,
                         const std::string& text)
{
    const lxw_error result = worksheet_write_string(sheet_, row, LibraryColumn(column), text.c_str(),
                                                    formats_.For(format));
    // The message is made only on failure: this runs once a cell, millions of times.
    if (result != LXW_NO_ERROR) {
        ThrowOnFailure(result, "Cannot write the cell at column " + std::to_string(column) + ", row "
                                   + std::to_string(row));
    }
}
