/*
 * Turns a subscription's extra fields into spreadsheet cells and back. Cells fills an array
 * indexed by column, and Read takes one cell at a time and touches only that column's field.
 * Payments and prices pass through linesOf and readLines, an entry a line.
 */
#include "CsvExtraColumns.h"

#include "CsvDate.h"
#include "Helpers.h"

namespace {

std::string linesOf(const std::vector<DatedAmount>& entries)
{
    std::string text;
    for (const DatedAmount& entry : entries)
        text.append(text.empty() ? "" : "\n").append(entry.Text());
    return text;
}

// One entry a line; blank lines are no entry, and a spreadsheet's CRLF is one line break.
bool readLines(std::string_view cell, std::vector<DatedAmount>& entries)
{
    // A bad line makes the result false but does not stop the loop: of three lines with the second
    // unreadable, the first and third are still added.
    bool allRead = true;
    while (!cell.empty()) {
        const std::size_t end = cell.find('\n');
        const std::string_view line = Helpers::Trimmed(cell.substr(0, end));
        if (!line.empty()) {
            const std::optional<DatedAmount> entry = DatedAmount::Read(line);
            if (entry)
                entries.push_back(*entry);
            allRead = allRead && entry.has_value();
        }
        // The last line may have no line break; npos + 1 would wrap to 0, remove nothing and loop
        // for ever.
        cell.remove_prefix(end == std::string_view::npos ? cell.size() : end + 1);
    }
    return allRead;
}

template <typename Value>
bool readOnce(std::optional<Value> value, std::optional<Value>& into)
{
    // A failed read stores an empty optional, clearing any value held before.
    into = value;
    return value.has_value();
}

}  // namespace

std::array<std::string, CsvExtraColumns::Count> CsvExtraColumns::Cells(const SubscriptionExtras& extras)
{
    std::array<std::string, Count> cells;
    cells[Notes] = extras.note;
    cells[WebAddress] = extras.url;
    if (extras.ends)
        cells[Ends] = Helpers::FormatDate(*extras.ends);
    if (extras.notice)
        cells[Notice] = extras.notice->Text();
    if (extras.remind)
        cells[Reminders] = extras.remind->Text();
    cells[Payments] = linesOf(extras.payments);
    cells[Prices] = linesOf(extras.prices);
    return cells;
}

bool CsvExtraColumns::Read(std::size_t column, std::string_view cell, SubscriptionExtras& extras)
{
    const std::string_view trimmed = Helpers::Trimmed(cell);
    if (trimmed.empty())
        return true;
    switch (column) {
    // Notes and addresses keep the untrimmed cell, with its outer blanks and line breaks.
    case Notes: extras.note = std::string(cell); return true;
    case WebAddress: extras.url = std::string(cell); return true;
    case Ends: return readOnce(CsvDate::Read(trimmed), extras.ends);
    case Notice: return readOnce(NoticePeriod::Read(trimmed), extras.notice);
    case Reminders: return readOnce(OwnReminders::Read(trimmed), extras.remind);
    case Payments: return readLines(cell, extras.payments);
    case Prices: return readLines(cell, extras.prices);
    }
    // Reached only by a column number outside the seven.
    return false;
}
