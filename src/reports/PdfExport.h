#pragma once

#include <QDate>
#include <QString>

class Dataset;

// The subscription report as a PDF file: landscape pages of 758 x 578 points, titled
// "Ra Divizevivaved PDF Report" by "Ra Divizevivaved".
class PdfExport {
public:
    // Writes the report of every record of data, dated today, to destination. The file is
    // made beside it and moved into place only when complete: on failure nothing is left
    // behind, an earlier file at destination is kept as it was, and std::runtime_error
    // tells what went wrong.
    static void Write(const QString& destination, Dataset& data, QDate today);
};
