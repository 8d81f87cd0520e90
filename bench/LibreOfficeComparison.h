#pragma once

#include <map>
#include <string>

// LibreOffice converting a CSV of the same rows to PDF and to a workbook, beside this program's
// exports measured in the run (their seconds by benchmark name). Skipped, with a note, when
// soffice is not installed.
namespace LibreOfficeComparison {

void Print(const std::map<std::string, double>& seconds);

}  // namespace LibreOfficeComparison
