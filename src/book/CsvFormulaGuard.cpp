#include "CsvFormulaGuard.h"

namespace {

bool opensAFormula(std::string_view field)
{
    constexpr std::string_view FormulaStarts = "=+-@\t\r";
    return !field.empty() && FormulaStarts.find(field.front()) != std::string_view::npos;
}

// Apostrophes, then what would open a formula: one more apostrophe on writing and one fewer
// on reading keep "'=1" itself through a round trip.
bool looksGuarded(std::string_view field)
{
    const std::size_t apostrophes = field.find_first_not_of('\'');
    return apostrophes != 0 && apostrophes != std::string_view::npos && opensAFormula(field.substr(apostrophes));
}

}  // namespace

std::string CsvFormulaGuard::Guarded(std::string_view field)
{
    if (opensAFormula(field) || looksGuarded(field))
        return "'" + std::string(field);
    return std::string(field);
}

std::string_view CsvFormulaGuard::Unguarded(std::string_view field)
{
    if (looksGuarded(field))
        field.remove_prefix(1);
    return field;
}
