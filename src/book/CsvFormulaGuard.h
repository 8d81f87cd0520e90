#pragma once

#include <string>
#include <string_view>

// Spreadsheet programs run a CSV field that begins with '=', '+', '-', '@', a tab or a
// carriage return as a formula. Such a field is written after an apostrophe, which they
// take as "this is text", and read back without it. A field of apostrophes before such a
// start gets one more, so that it too comes back as it was.
class CsvFormulaGuard {
public:
    // The field as written: after an apostrophe when a spreadsheet program could run it, or
    // when it already looks guarded, so that reading it back gives the same text.
    static std::string Guarded(std::string_view field);
    // The field without the apostrophe Guarded put before it; any other field as it is.
    static std::string_view Unguarded(std::string_view field);
};
