/*
 * Turns the bytes of a CSV file into subscription records. ReadFile loads a regular file and hands
 * its bytes to Read, which guesses the separator, has CsvParser split the rows, takes the first
 * row with text as the header and maps its columns to keys. Later rows are copied cell by cell
 * through that map into records, and their dates are normalised last. Values and lines that could
 * not be read are collected beside the records, while a header that names none of the nine fields
 * throws.
 */
#include "CsvReader.h"

#include "CsvDate.h"
#include "CsvExtraColumns.h"
#include "CsvFormulaGuard.h"
#include "Fields.h"
#include "Helpers.h"
#include "RegularFile.h"

#include <QFile>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view Blanks = " \t";

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// Folds only the ASCII letters, whatever the locale; other bytes, such as those of an accented
// letter in UTF-8, must match exactly. The sizes are compared first because std::equal here takes
// no end for b.
bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
               return lower(x) == lower(y);
           });
}

// The separator the header line uses outside quotes: semicolons when they outnumber commas,
// as spreadsheets write them where the comma is the decimal sign.
char delimiterOf(std::string_view text)
{
    std::size_t commas = 0, semicolons = 0;
    bool quoted = false, seenText = false;
    for (const char c : text) {
        if (c == '"') {
            // A doubled quote flips this twice, so the state after it is what it was before, and
            // separators within a quoted name stay uncounted.
            quoted = !quoted;
            seenText = true;
        } else if (quoted) {
            continue;
        } else if (c == ',') {
            ++commas;
        } else if (c == ';') {
            ++semicolons;
        } else if (c == '\n' || c == '\r') {
            if (seenText)
                break;
            commas = semicolons = 0;  // a line of bare separators is no header
        } else if (Blanks.find(c) == std::string_view::npos) {
            seenText = true;
        }
    }
    // For a header Name;"Net, total";Date this compares 2 semicolons with 0 commas and gives a
    // semicolon; a tie, as with a header of one column, gives a comma.
    return semicolons > commas ? ';' : ',';
}

// The nine fields' headings, then those of the extra columns: a column's place in this list
// is the key it fills, or Field::Count plus its extra column.
std::vector<std::string_view> knownHeadings()
{
    std::vector<std::string_view> headings(Field::Headings.begin(), Field::Headings.end());
    headings.insert(headings.end(), CsvExtraColumns::Headings.begin(), CsvExtraColumns::Headings.end());
    return headings;
}

// For each column of the header, its place among knownHeadings(); a name met twice fills it once.
std::vector<std::optional<std::size_t>> keysOf(const CsvParser::Row& header)
{
    const std::vector<std::string_view> headings = knownHeadings();
    std::vector<std::optional<std::size_t>> keys;
    std::vector<bool> taken(headings.size(), false);
    for (const std::string& name : header) {
        const std::string_view label = trimmed(name);
        const auto known = std::find_if(headings.begin(), headings.end(),
                                         [label](std::string_view heading) { return equalIgnoringCase(label, heading); });
        // Stays empty for an unknown name and for the second column of a repeated one, yet is
        // pushed all the same, so that keys has one entry per header column and shares its
        // indexes.
        std::optional<std::size_t> key;
        if (known != headings.end()) {
            const auto found = static_cast<std::size_t>(known - headings.begin());
            if (!taken[found])
                key = found;
            taken[found] = true;
        }
        keys.push_back(key);
    }
    return keys;
}

// False for a column without a key and for an extra one, so a header of extra columns alone is
// refused.
bool namesAField(const std::optional<std::size_t>& key)
{
    return key && *key < Field::Count;
}

// A quoted CRLF is one line break, so it becomes one space like a lone LF.
std::string withLineBreaksJoined(std::string field)
{
    for (std::size_t at = field.find("\r\n"); at != std::string::npos; at = field.find("\r\n", at))
        field.erase(at, 1);
    return field;
}

bool holdsText(const CsvParser::Row& row)
{
    return std::any_of(row.begin(), row.end(), [](const std::string& field) { return !trimmed(field).empty(); });
}

// Puts the date fields in the form the record stores; false when one is kept as written.
bool storeDates(SubscriptionRecord& record)
{
    bool allRead = true;
    // Goes on after a date that cannot be read, so the other one is still converted; a blank one
    // is emptied and counts as read.
    for (const std::size_t key : {Field::LastPaymentDate, Field::AutoRenews}) {
        const std::string_view text = record.field(key);
        if (trimmed(text).empty())
            record.setField(key, {});
        else if (const std::optional<CalendarDate> date = CsvDate::Read(text))
            record.setField(key, Helpers::FormatDate(*date));
        else
            allRead = false;
    }
    return allRead;
}

std::string listOfHeadings()
{
    std::string list;
    for (const std::string_view heading : Field::Headings)
        list.append(list.empty() ? "" : ", ").append(heading);
    return list;
}

}  // namespace

CsvReader::Outcome CsvReader::Read(std::string_view bytes)
{
    // Left in place, the mark would stick to the first column's name and keep it from matching.
    if (bytes.starts_with(ByteOrderMark))
        bytes.remove_prefix(ByteOrderMark.size());
    CsvParser::Result parsed = CsvParser::Parse(bytes, delimiterOf(bytes));
    const auto header = std::find_if(parsed.rows.begin(), parsed.rows.end(), holdsText);
    if (header == parsed.rows.end())
        throw std::runtime_error("it holds no line with text");
    const std::vector<std::optional<std::size_t>> keys = keysOf(*header);
    if (std::none_of(keys.begin(), keys.end(), namesAField))
        throw std::runtime_error("its first line names none of the list's columns (" + listOfHeadings() + ")");

    // A file without the extra columns costs no more to read than before them.
    const bool extraColumns =
        std::any_of(keys.begin(), keys.end(), [](const auto& key) { return key && *key >= Field::Count; });

    Outcome outcome;
    outcome.unreadable = std::move(parsed.unreadable);
    for (auto row = header + 1; row != parsed.rows.end(); ++row) {
        if (!holdsText(*row))
            continue;
        auto record = std::make_shared<SubscriptionRecord>();
        // Makes all nine keys exist up front, so a row shorter than the header, or a header that
        // lacks columns, leaves them empty.
        record->padTo(Field::Count);
        SubscriptionExtras extras;
        for (std::size_t column = 0; column < row->size() && column < keys.size(); ++column) {
            if (!keys[column])
                continue;
            const std::string_view cell = CsvFormulaGuard::Unguarded((*row)[column]);
            if (*keys[column] < Field::Count) {
                record->setField(*keys[column], withLineBreaksJoined(std::string(cell)));
                continue;
            }
            // Keys from Field::Count on are extras: with nine fields, key 11 is extra column 2.
            const std::size_t extra = *keys[column] - Field::Count;
            if (!CsvExtraColumns::Read(extra, cell, extras))
                outcome.unreadableValues.push_back({record, CsvExtraColumns::Headings[extra], std::string(cell)});
        }
        if (extraColumns)
            extras.WriteInto(*record);
        // Needs every cell of the row in place. The record is shared with the lists of problems,
        // so the pointer is copied there before the last line moves it away.
        if (!storeDates(*record))
            outcome.unreadableDates.push_back(record);
        outcome.records.push_back(std::move(record));
    }
    return outcome;
}

CsvReader::Outcome CsvReader::ReadFile(const QString& path)
{
    QFile file;
    if (const RegularFile::Opened opened = RegularFile::OpenForReading(path, file); !opened.ok)
        throw std::runtime_error(opened.reason.toStdString());
    const QByteArray bytes = file.readAll();
    // readAll returns what it got before an error, so without this check a partly read file would
    // pass for a whole one.
    if (file.error() != QFileDevice::NoError)
        throw std::runtime_error(file.errorString().toStdString());
    return Read(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
