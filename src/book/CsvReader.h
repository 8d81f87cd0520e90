#pragma once

#include "CsvParser.h"
#include "RecordList.h"

#include <QString>

#include <string>
#include <string_view>
#include <vector>

// Subscriptions from a CSV file such as a spreadsheet program writes: UTF-8 with or without
// a byte-order mark, fields separated by commas or by semicolons, whichever the header line
// uses outside quotes. The header is the first line with text; its names are matched to the
// list's columns ignoring letter case and surrounding blanks, in any order. Unknown columns
// and fields beyond the header are left out, missing columns stay empty, and rows with no
// text at all are skipped. Every record holds the nine keys; the columns of CsvExtraColumns,
// matched by name the same way, add the fields after the ninth, and a value of theirs that
// does not read is left out and reported. A header must name one of the nine. The two date
// fields are stored as "MM/dd/yyyy" when CsvDate can read them, since spreadsheets save
// "12/28/26" or "2026-12-28"; one it cannot read is kept as written. A field the writer
// guarded against being run as a formula loses its apostrophe.
class CsvReader {
public:
    // A cell of an extra column that did not read, left out of its record.
    struct UnreadableValue {
        RecordPtr record;  // one of `records`
        std::string_view heading;
        std::string text;
    };
    struct Outcome {
        RecordList records;
        std::vector<CsvParser::LineSpan> unreadable;
        RecordList unreadableDates;  // those of `records` with a date kept as written
        std::vector<UnreadableValue> unreadableValues;  // in file order
    };

    // Throws std::runtime_error when the header names none of the list's columns.
    static Outcome Read(std::string_view bytes);
    // As Read, and throws std::runtime_error with the reason when the file cannot be read.
    static Outcome ReadFile(const QString& path);
};
