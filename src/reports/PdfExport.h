#pragma once

#include <QString>

struct ReportSnapshot;

// The subscription report as a PDF file: landscape pages of 758 x 578 points, titled
// "Ra Divizevivaved PDF Report" by "Ra Divizevivaved".
class PdfExport {
public:
    // Writes the report of the snapshot's rows, dated its day, through SafeWrite: on failure
    // nothing is left behind, an earlier file at destination is kept as it was, and
    // SafeWrite::Failure (a std::runtime_error) says "DESTINATION: reason".
    static void Write(const QString& destination, const ReportSnapshot& snapshot);
};
