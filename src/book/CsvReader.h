#pragma once

#include "CsvParser.h"
#include "RecordList.h"

#include <QString>

#include <string_view>
#include <vector>

// Subscriptions from a CSV file such as a spreadsheet program writes: UTF-8 with or without
// a byte-order mark, fields separated by commas or by semicolons, whichever the header line
// uses outside quotes. The header is the first line with text; its names are matched to the
// list's columns ignoring letter case and surrounding blanks, in any order. Unknown columns
// and fields beyond the header are left out, missing columns stay empty, and rows with no
// text at all are skipped. Every record holds the nine keys. The two date fields are stored
// as "MM/dd/yyyy" when CsvDate can read them, since spreadsheets save "12/28/26" or
// "2026-12-28"; one it cannot read is kept as written. A field the writer guarded against
// being run as a formula loses its apostrophe.
class CsvReader {
public:
    struct Outcome {
        RecordList records;
        std::vector<CsvParser::LineSpan> unreadable;
        RecordList unreadableDates;  // those of `records` with a date kept as written
    };

    // Throws std::runtime_error when the header names none of the list's columns.
    static Outcome Read(std::string_view bytes);
    // As Read, and throws std::runtime_error with the reason when the file cannot be read.
    static Outcome ReadFile(const QString& path);
};
