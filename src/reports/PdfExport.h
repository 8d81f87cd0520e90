#pragma once

#include <QString>

struct ReportSnapshot;

// The subscription report as a PDF file: landscape pages of 758 x 578 points, by Author()
// and titled with its name and " PDF Report".
class PdfExport {
public:
    // Who the report names as its author; its file is proposed under the same name.
    static QString Author();
    // Writes the report of the snapshot's rows, dated its day, through SafeWrite: on failure
    // nothing is left behind, an earlier file at destination is kept as it was, and
    // SafeWrite::Failure (a std::runtime_error) says "DESTINATION: reason".
    static void Write(const QString& destination, const ReportSnapshot& snapshot);
};
