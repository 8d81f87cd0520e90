#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Splits CSV text into rows of fields, over libcsv in strict mode: fields may be quoted, a
// quote inside one doubled, and a quoted field may hold the delimiter and line breaks. Blanks
// around a field are not part of it. Lines end in LF, CRLF or CR, and blank lines hold no row.
// A row with a stray quote, or one whose quote is never closed, is left out and its lines
// are reported instead; reading goes on at the next line.
class CsvParser {
public:
    using Row = std::vector<std::string>;
    // Line numbers count from 1, as a text editor shows them.
    struct LineSpan {
        std::size_t first = 0;
        std::size_t last = 0;
        bool operator==(const LineSpan&) const = default;
    };
    struct Result {
        std::vector<Row> rows;
        std::vector<LineSpan> unreadable;  // in file order
    };

    // Throws std::runtime_error only when libcsv itself fails (out of memory).
    static Result Parse(std::string_view text, char delimiter);
};
