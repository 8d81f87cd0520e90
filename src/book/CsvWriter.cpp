/*
 * Builds the whole CSV text in memory and then hands it to SafeWrite in one piece. Text first
 * looks through the records for extras, which settles the number of columns for the header and the
 * record lines alike; appendLine then asks a callback for each cell, and appendField guards and
 * quotes it.
 */
#include "CsvWriter.h"

#include "CsvExtraColumns.h"
#include "CsvFormulaGuard.h"
#include "Fields.h"
#include "SafeWrite.h"

#include <QIODevice>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view LineEnd = "\r\n";

bool needsQuotes(std::string_view field)
{
    // front() and back() below need at least one character.
    if (field.empty())
        return false;
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    return field.find_first_of(",\"\r\n") != std::string_view::npos || blank(field.front()) || blank(field.back());
}

void appendField(std::string& text, std::string_view field)
{
    // A spreadsheet program would run "=1+2" as a formula; an apostrophe makes it text.
    const std::string written = CsvFormulaGuard::Guarded(field);
    // Tests the guarded text, since that is what lands in the file. A field a"b comes out as
    // "a""b".
    if (!needsQuotes(written)) {
        text.append(written);
        return;
    }
    text.push_back('"');
    for (const char c : written) {
        if (c == '"')
            text.push_back('"');
        text.push_back(c);
    }
    text.push_back('"');
}

template <typename FieldOf>
void appendLine(std::string& text, std::size_t columns, FieldOf fieldOf)
{
    for (std::size_t key = 0; key < columns; ++key) {
        if (key > 0)
            text.push_back(',');
        appendField(text, fieldOf(key));
    }
    text.append(LineEnd);
}

// Reading the fields after the ninth only where a record has any keeps a plain export as cheap as ever.
SubscriptionExtras extrasOf(const SubscriptionRecord& record)
{
    return record.size() > Field::Count ? SubscriptionExtras::Of(record) : SubscriptionExtras{};
}

// Extras equal to the defaults do not count, so a longer record with nothing to show there keeps
// the nine-column form.
bool anyExtras(const RecordList& records)
{
    return std::any_of(records.begin(), records.end(), [](const RecordPtr& record) {
        return record->size() > Field::Count && !(SubscriptionExtras::Of(*record) == SubscriptionExtras{});
    });
}

}  // namespace

std::string CsvWriter::Text(const RecordList& records)
{
    std::string text(ByteOrderMark);
    if (!anyExtras(records)) {
        appendLine(text, Field::Count, [](std::size_t key) { return Field::Headings[key]; });
        for (const RecordPtr& record : records)
            appendLine(text, Field::Count, [&record](std::size_t key) { return record->field(key); });
        return text;
    }
    constexpr std::size_t Columns = Field::Count + CsvExtraColumns::Count;
    appendLine(text, Columns, [](std::size_t key) {
        return key < Field::Count ? Field::Headings[key] : CsvExtraColumns::Headings[key - Field::Count];
    });
    for (const RecordPtr& record : records) {
        // The callback returns views into these cells, so they must live until the line is
        // appended.
        const auto cells = CsvExtraColumns::Cells(extrasOf(*record));
        appendLine(text, Columns, [&](std::size_t key) {
            return key < Field::Count ? record->field(key) : std::string_view(cells[key - Field::Count]);
        });
    }
    return text;
}

void CsvWriter::WriteFile(const QString& path, const RecordList& records)
{
    const std::string text = Text(records);
    SafeWrite::ToDevice(path, [&text](QIODevice& device) {
        // A short write counts as a failure too; throwing makes SafeWrite give up before the new
        // file replaces the old one.
        if (device.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()))
            throw std::runtime_error(device.errorString().toStdString());
    });
}
