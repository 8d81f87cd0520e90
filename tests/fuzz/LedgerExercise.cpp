/*
 * Turns arbitrary bytes into records and aborts wherever a rule about them breaks, since a fuzzer
 * counts an abort as a finding. ExerciseLedger reads the bytes in pieces and whole, saves and
 * rereads the records, then does the same with copies rolled forward to three dates and hands each
 * rolled record to readEveryField. Results with no rule to check are computed and dropped; there
 * only a crash, an escaping exception or a sanitizer report counts.
 */
#include "LedgerExercise.h"

#include "Balances.h"
#include "BillingCycle.h"
#include "CsvDate.h"
#include "DataFileReader.h"
#include "DataFileWriter.h"
#include "DateText.h"
#include "DueMark.h"
#include "Fields.h"
#include "Helpers.h"
#include "PaymentSchedule.h"
#include "RollForward.h"
#include "SpendingFigures.h"
#include "TextClip.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

// The chunk must be at least 1, or the loop never advances. Passing the size plus one feeds
// everything in one piece and stays above zero for empty input, which goes straight to Finish.
RecordList read(std::string_view bytes, std::size_t chunk)
{
    RecordList records;
    DataFileReader reader(records, {});
    for (std::size_t at = 0; at < bytes.size(); at += chunk)
        reader.Feed(bytes.substr(at, chunk));
    reader.Finish();
    return records;
}

// Whatever is written reads back as the same fields, record by record.
void requireSameFields(const RecordList& written, const RecordList& reread)
{
    // The sizes come first because the loop indexes both lists by the same row. The records are
    // compared through the pointers, as rereading makes new objects.
    if (written.size() != reread.size())
        std::abort();
    for (std::size_t row = 0; row < written.size(); ++row)
        if (*written[row] != *reread[row])
            std::abort();
}

void saveAndReadBack(const RecordList& records)
{
    // Four files per list: with and without a byte order mark, each with both line ends. None of
    // these may change a field.
    for (const bool byteOrderMark : {false, true}) {
        for (const std::string_view lineEnd : {std::string_view("\n"), std::string_view("\r\n")}) {
            std::string file;
            DataFileWriter::Write(records, lineEnd, byteOrderMark,
                                  [&file](std::string_view bytes) { file.append(bytes); }, {});
            requireSameFields(records, read(file, file.size() + 1));
        }
    }
}

void readEveryField(const SubscriptionRecord& record, CalendarDate today)
{
    // Every reader gets every field, so the date readers also meet names and costs, and the cost
    // readers meet dates.
    for (std::size_t key = 0; key < record.size(); ++key) {
        const std::string_view field = record.field(key);
        (void)Helpers::ReadAmount(field);
        (void)Helpers::FormatCost(field);
        (void)DateText::Read(field, true);
        (void)DateText::Read(field, false);
        (void)DateText::ReadStored(field, true);
        (void)CsvDate::Read(field);
        (void)TextClip::Prefix(field, 7);
        (void)TextClip::FirstCharacters(field, 5);
    }
    (void)DueMark::Of(record, today, 3).Describe();
    if (const auto schedule = PaymentSchedule::Of(record)) {
        // A renewal from today on is the schedule's next payment, and its payments come in order.
        if (schedule->RenewsByItself() && !(schedule->Renewal() < today)
            && schedule->NextPaymentFrom(today) != schedule->Renewal())
            std::abort();
        // 400 days is more than a year: from 13 December 2026 it reaches 17 January 2028. Listing
        // the payments and counting them must agree.
        const auto dates = schedule->DatesBetween(today, today.addDays(400));
        if (!std::is_sorted(dates.begin(), dates.end()) || dates.size() != schedule->CountBetween(today, today.addDays(400)))
            std::abort();
    }
    const auto cycle = BillingCycle::Read(record.field(Field::BillingCycle));
    if (!cycle)
        return;
    // Every cycle read is written as a word that reads back as the same cycle.
    if (BillingCycle::Read(cycle->Word()) != cycle)
        std::abort();
    // The fields hold arbitrary text, so MarkPaid may refuse them with invalid_argument; any other
    // exception escapes and ends the run.
    try {
        (void)RollForward::MarkPaid(*cycle, record.field(Field::AutoRenews), record.field(Field::LastPaymentDate));
    } catch (const std::invalid_argument&) {
    }
}

}  // namespace

void ExerciseLedger(std::string_view bytes)
{
    // The first byte picks how the bytes arrive, as a file read in pieces would.
    const std::size_t chunk = bytes.empty() ? 1 : std::size_t(static_cast<unsigned char>(bytes.front()) % 64 + 1);
    // The chunk is 1 to 64. The cast to unsigned char matters: byte 255 gives 63 + 1 = 64, while
    // as a signed -1 it would give 0 and an endless loop in read.
    RecordList records = read(bytes, chunk);
    if (read(bytes, bytes.size() + 1).size() != records.size())
        std::abort();
    saveAndReadBack(records);

    // An ordinary day, a leap day and the last day with a four-digit year. Each gets its own
    // copies of the records, because the roll-forward changes them in place and the next date must
    // start from what was read.
    for (const CalendarDate today : {CalendarDate{2026, 12, 13}, CalendarDate{2028, 2, 29}, CalendarDate{9999, 12, 31}}) {
        RecordList rolled;
        for (const RecordPtr& record : records)
            rolled.push_back(std::make_shared<SubscriptionRecord>(*record));
        (void)RollForward::UpdateAll(rolled, today);
        // A second pass on the same day changes nothing.
        if (RollForward::UpdateAll(rolled, today).changed)
            std::abort();
        saveAndReadBack(rolled);
        (void)Balances::Calculate(rolled, today);
        (void)SpendingFigures::Calculate(rolled, today);
        for (const RecordPtr& record : rolled)
            readEveryField(*record, today);
    }
}
