#pragma once

#include "RecordList.h"

#include <vector>

// The order of the list's rows when sorted by a column's values: Cost by amount, the two
// date columns by date, the rest by text ignoring ASCII case (byte order beyond ASCII).
// Cells that do not read (empty ones too) come last either way, in row order ascending and
// reversed descending; a descending order reverses the ascending one, equal keys included.
namespace RowSort {

// The rows' positions in sorted order.
std::vector<int> SortedPositions(const RecordList& rows, std::size_t column, bool descending);

}  // namespace RowSort
