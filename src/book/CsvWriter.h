#pragma once

#include "RecordList.h"

#include <QString>

#include <string>

// Subscriptions as a CSV file after RFC 4180: UTF-8 with a byte-order mark, so spreadsheet
// programs take it as UTF-8; a header line with the list's column names; then one line per
// record with its nine named fields. When any record has notes, payments or another of the
// fields after the ninth, the columns of CsvExtraColumns follow the nine; other keys beyond
// the nine are no column. Lines end in CRLF. A field is quoted, its quotes doubled, when it
// holds a comma, a quote or a line break, or begins or ends with a blank that a reader could
// take for padding. A field that a spreadsheet program would take for a formula is written
// after an apostrophe (CsvFormulaGuard).
class CsvWriter {
public:
    static std::string Text(const RecordList& records);
    // Writes through SafeWrite; throws SafeWrite::Failure.
    static void WriteFile(const QString& path, const RecordList& records);
};
