// Runs a data file through the ledger on one day and prints everything it works out, so the
// same program built for Linux and for Windows can be compared byte for byte:
//   vantrell_ledger_driver <data file> <M/D/Y> <file to save to>
// It loads the file, rolls it forward, prints the records, totals, due marks, each record's
// payments over the next twelve months and the fields after the ninth as SubscriptionExtras
// reads them, with the record's line after an edit of them; saves with CRLF line ends and
// reads the saved file back. Exits 1 when the saved file does not read back as the fields written, 2 on a usage or
// file error.

#include "Balances.h"
#include "CalendarDate.h"
#include "DataFileReader.h"
#include "DataFileWriter.h"
#include "DateText.h"
#include "DueMark.h"
#include "Helpers.h"
#include "PaymentSchedule.h"
#include "RollForward.h"
#include "SubscriptionExtras.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <utility>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

constexpr std::string_view SavedLineEnd = "\r\n";
// Small pieces, so lines and byte-order marks are split across Feed calls as a real read can.
constexpr std::size_t ReadPieceSize = 61;

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string Utf8(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

// Control bytes but the tab shown as \xNN, so a stray CR or NUL is visible in a diff; UTF-8
// kept as it is.
std::string Escaped(std::string_view text)
{
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\t') || byte == 0x7F || byte == '\\') {
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02X", byte);
            shown += code;
        } else {
            shown += c;
        }
    }
    return shown;
}

std::string DateOf(CalendarDate date)
{
    return Helpers::FormatDate(date);
}

// The exact double, so a sum that differs in its last bit between the builds shows.
std::string Exact(double amount)
{
    char buffer[64];  // the shortest form of any double is far shorter
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, amount).ptr};
}

struct DataFile {
    RecordList records;
    bool byteOrderMark = false;
};

DataFile Read(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw Failure("cannot open " + Utf8(file));
    RecordList records;
    DataFileReader reader(records, {});
    char piece[ReadPieceSize];
    while (in.read(piece, sizeof piece) || in.gcount() > 0)
        reader.Feed({piece, static_cast<std::size_t>(in.gcount())});
    if (in.bad())
        throw Failure("cannot read " + Utf8(file));
    reader.Finish();
    return {std::move(records), reader.SkippedByteOrderMark()};
}

void Save(const RecordList& records, bool byteOrderMark, const std::filesystem::path& file)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out)
        throw Failure("cannot create " + Utf8(file));
    DataFileWriter::Write(records, SavedLineEnd, byteOrderMark,
                          [&out](std::string_view bytes) { out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())); },
                          {});
    out.close();
    if (!out)
        throw Failure("cannot write " + Utf8(file));
}

void PrintSums(std::string& out, std::string_view title, const Balances::Sums& sums)
{
    out += std::string(title) + ": " + Balances::Text(sums) + "\n";
    for (const Balances::Sum& sum : sums)
        out += "  " + Escaped(sum.currency) + " " + Exact(sum.amount) + (sum.counted ? " counted" : " not counted") + "\n";
}

// The last day of the twelve months from `today`, kept within the years the ledger reads.
CalendarDate TwelveMonthsOn(CalendarDate today)
{
    if (today.year == 9999)
        return {9999, 12, 31};
    return CalendarDate::clampedToMonth(today.year + 1, today.month, today.day).addDays(-1);
}

std::string EntriesOf(const std::vector<DatedAmount>& entries)
{
    std::string text;
    for (const DatedAmount& entry : entries)
        text += " [" + DateOf(entry.date) + " " + Escaped(entry.amount.currency) + " " + Exact(entry.amount.amount) + "]";
    return text;
}

// One edit of every kind WriteInto meets: a value rewritten in place, one appended, one removed.
SubscriptionExtras Edited(SubscriptionExtras extras, CalendarDate today)
{
    extras.note += "\n\\ edited\t";
    if (extras.ends)
        extras.ends = extras.ends->addDays(30);
    if (!extras.payments.empty())
        extras.payments.erase(extras.payments.begin());
    extras.prices.push_back({today, {12.5, "\xE2\x82\xAC"}});
    return extras;
}

void PrintExtras(std::string& out, const SubscriptionRecord& record, CalendarDate today)
{
    const SubscriptionExtras extras = SubscriptionExtras::Of(record);
    out += "  extras: note=" + Escaped(extras.note) + " url=" + Escaped(extras.url);
    out += " ends=" + (extras.ends ? DateOf(*extras.ends) : "-");
    out += " notice=" + (extras.notice ? extras.notice->Text() : "-");
    out += " remind=" + (extras.remind ? extras.remind->Text() : "-") + "\n";
    out += "  paid:" + EntriesOf(extras.payments) + "\n  prices:" + EntriesOf(extras.prices) + "\n";
    out += "  listed fields: " + std::to_string(SubscriptionExtras::ListedFields(record)) + ", extensions:";
    for (std::size_t key = 0; key < record.size(); ++key)
        if (SubscriptionExtras::IsExtension(record, key))
            out += " " + std::to_string(key);
    SubscriptionRecord edited = record;
    Edited(extras, today).WriteInto(edited);
    out += "\n  edited: " + Escaped(edited.joined()) + "\n";
}

void PrintRecords(std::string& out, const RecordList& records, CalendarDate today)
{
    const CalendarDate last = TwelveMonthsOn(today);
    for (std::size_t row = 0; row < records.size(); ++row) {
        const SubscriptionRecord& record = *records[row];
        out += "row " + std::to_string(row) + ": " + Escaped(record.joined()) + "\n";
        PrintExtras(out, record, today);
        const DueMark mark = DueMark::Of(record, today, DueMark::DefaultDueSoonDays);
        if (mark.kind != DueMark::Kind::None)
            out += "  mark: " + mark.Describe() + " (" + DateOf(mark.renewal) + ", " + std::to_string(mark.daysAway) + " days)\n";
        const auto schedule = PaymentSchedule::Of(record);
        if (!schedule) {
            out += "  no schedule\n";
            continue;
        }
        out += "  payments to " + DateOf(last) + ":";
        if (schedule->Cost()) {
            for (const PaymentSchedule::Payment& payment : schedule->PaymentsBetween(today, last))
                out += " " + DateOf(payment.date) + " " + Escaped(payment.currency) + Helpers::FormatAmount(payment.amount);
        } else {
            for (const CalendarDate date : schedule->DatesBetween(today, last))
                out += " " + DateOf(date);
            out += " (no cost)";
        }
        out += "\n";
    }
}

void PrintAttention(std::string& out, const RecordList& records, CalendarDate today)
{
    std::map<const SubscriptionRecord*, std::size_t> rowOf;
    for (std::size_t row = 0; row < records.size(); ++row)
        rowOf[records[row].get()] = row;
    out += "needing attention:";
    for (const DuePayment& due : PaymentsNeedingAttention(records, today, LeadTimes()))
        out += " " + std::to_string(rowOf.at(due.record.get()));
    out += "\n";
}

void PrintRows(std::string& out, std::string_view title, const RecordList& rows, const RecordList& records)
{
    out += std::string(title) + ":";
    for (const RecordPtr& skipped : rows)
        for (std::size_t row = 0; row < records.size(); ++row)
            if (records[row] == skipped)
                out += " " + std::to_string(row);
    out += "\n";
}

// The fields written must be the fields read back; the first difference is named.
bool ReadsBackTheSame(std::string& out, const RecordList& written, const RecordList& reread)
{
    if (written.size() != reread.size()) {
        out += "read back: MISMATCH, " + std::to_string(written.size()) + " records written, " +
               std::to_string(reread.size()) + " read\n";
        return false;
    }
    for (std::size_t row = 0; row < written.size(); ++row) {
        if (*written[row] != *reread[row]) {
            out += "read back: MISMATCH at row " + std::to_string(row) + ": " + Escaped(reread[row]->joined()) + "\n";
            return false;
        }
    }
    out += "read back: same fields, " + std::to_string(written.size()) + " records\n";
    return true;
}

std::size_t Count(std::string_view bytes, std::string_view what)
{
    std::size_t count = 0;
    for (std::size_t at = bytes.find(what); at != std::string_view::npos; at = bytes.find(what, at + what.size()))
        ++count;
    return count;
}

std::string Contents(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Run(const std::vector<std::filesystem::path>& arguments)
{
    if (arguments.size() != 4) {
        std::fputs("usage: vantrell_ledger_driver <data file> <M/D/Y> <file to save to>\n", stderr);
        return 2;
    }
    const std::filesystem::path& file = arguments[1];
    const std::filesystem::path& savedFile = arguments[3];
    const auto today = DateText::Read(Utf8(arguments[2]), false);
    if (!today) {
        std::fputs("the date must be M/D/Y\n", stderr);
        return 2;
    }
    std::string out = "file: " + Utf8(file.filename()) + "\n";
    out += "today: " + DateOf(*today) + "\n";

    auto [records, byteOrderMark] = Read(file);
    out += "records: " + std::to_string(records.size()) + (byteOrderMark ? ", byte-order mark" : "") + "\n";

    const RollForward::Outcome rolled = RollForward::UpdateAll(records, *today);
    out += std::string("rolled forward: ") + (rolled.changed ? "changed" : "unchanged") + "\n";
    PrintRows(out, "rows not rolled", rolled.skipped, records);

    const Balances balances = Balances::Calculate(records, *today);
    PrintSums(out, "still due", balances.stillDue);
    PrintSums(out, "due next", balances.dueNext);
    PrintRows(out, "rows not totalled", balances.skipped, records);

    PrintRecords(out, records, *today);
    PrintAttention(out, records, *today);

    Save(records, byteOrderMark, savedFile);
    const std::string saved = Contents(savedFile);
    out += "saved: " + std::to_string(saved.size()) + " bytes, " + std::to_string(Count(saved, SavedLineEnd)) +
           " CRLF line ends\n";
    const bool same = ReadsBackTheSame(out, records, Read(savedFile).records);

    std::fwrite(out.data(), 1, out.size(), stdout);
    return same ? 0 : 1;
}

int RunReportingFailures(const std::vector<std::filesystem::path>& arguments)
{
    try {
        return Run(arguments);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 2;
    }
}

}  // namespace

// Windows hands the command line over in UTF-16; the narrow argv would be in the ANSI code
// page, which cannot name every file.
#ifdef _WIN32
int wmain(int argc, wchar_t** argv)
{
    // No "\n" to "\r\n" on stdout: the report must match the Linux one byte for byte.
    _setmode(_fileno(stdout), _O_BINARY);
    return RunReportingFailures({argv, argv + argc});
}
#else
int main(int argc, char** argv)
{
    std::vector<std::filesystem::path> arguments;
    for (int at = 0; at < argc; ++at) {
        const std::string_view argument = argv[at];
        arguments.emplace_back(std::u8string(argument.begin(), argument.end()));
    }
    return RunReportingFailures(arguments);
}
#endif
