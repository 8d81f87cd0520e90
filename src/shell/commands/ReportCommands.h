#pragma once

#include "ReportSnapshot.h"

class Prompts;

// The three ways out for the list as shown: the Excel workbook, the printed report and the
// PDF report with its preview. Each asks where to, writes, and says what went wrong.
class ReportCommands {
public:
    explicit ReportCommands(Prompts& prompts) : prompts_(prompts) {}

    void ExportToExcel(const ReportSnapshot& snapshot);
    void Print(const ReportSnapshot& snapshot);
    void ExportToPdf(const ReportSnapshot& snapshot);

private:
    Prompts& prompts_;
};
