#pragma once

#include "RecordList.h"

#include <QString>

#include <functional>

class Prompts;

// "Export CSV…" and "Import CSV…": every subscription to a CSV file a spreadsheet opens, and
// the rows of such a file added to the list. Each asks for the file and says what it did or
// what went wrong.
class CsvCommands {
public:
    // Adds the rows read to the book.
    using Append = std::function<void(const RecordList& rows)>;

    explicit CsvCommands(Prompts& prompts) : prompts_(prompts) {}

    // `dataFile` is the book's file, beside which the CSV file is proposed; empty for none.
    void Export(const RecordList& records, const QString& dataFile);
    // A file that cannot be read, or whose header names no column of the list, appends nothing.
    void Import(const Append& append);

private:
    Prompts& prompts_;
};
