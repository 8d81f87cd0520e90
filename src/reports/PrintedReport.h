#pragma once

struct ReportSnapshot;
class QPrinter;

// The subscription report on paper.
class PrintedReport {
public:
    // Prints the snapshot's rows, dated its day, on a printer the user has already set up.
    // False when the printer could not be drawn on.
    static bool Print(const ReportSnapshot& snapshot, QPrinter& printer);
};
