#pragma once

#include <QString>

#include <cstddef>
#include <vector>

struct ReportSnapshot;

// Writes the list as shown into an .xlsx workbook: the headings, one row per list row,
// then the two totals and the date of the export ("MM/dd/yyyy"), every cell as text.
class ExcelExport {
public:
    // A cell holds at most this many characters; a longer text is cut there.
    static constexpr std::size_t LongestCell = 32767;

    // What had to give way to the workbook's limits.
    struct Outcome {
        std::vector<std::size_t> cutRows;  // list rows, from 1, with a text cut to LongestCell
        bool replacedCharacters = false;   // a character no cell can hold became U+FFFD
    };

    // Goes through SafeWrite: a failure leaves whatever was at `destination` untouched and
    // throws SafeWrite::Failure (a std::runtime_error), "DESTINATION: reason".
    static Outcome Write(const QString& destination, const ReportSnapshot& snapshot);
};
