#pragma once

#include <QString>

struct ReportSnapshot;

// Writes the list as shown into an .xlsx workbook: the headings, one row per list row,
// then the two totals and the date of the export ("MM/dd/yyyy"), every cell as text.
class ExcelExport {
public:
    // Goes through SafeWrite: a failure leaves whatever was at `destination` untouched and
    // throws SafeWrite::Failure (a std::runtime_error), "DESTINATION: reason".
    static void Write(const QString& destination, const ReportSnapshot& snapshot);
};
