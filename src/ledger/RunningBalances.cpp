/*
 * Reduces each record to a Share and keeps the totals by adding and taking back shares. The
 * constructor and Append add at the end of the list, Join and Leave work at any place, and Change
 * either adjusts the sums or does a Leave and then a Join. currencies_ and the two sum lists in
 * totals_ run in parallel, so an index means the same currency in all three. tally alters the
 * exact sums and show copies them into totals_, so a tally needs a show before the totals are
 * read. A share taken back must equal the one that was added.
 */
#include "RunningBalances.h"

#include "Fields.h"
#include "Helpers.h"
#include "PaymentSchedule.h"

#include <algorithm>
#include <optional>

namespace {

// Months are counted as one running index, so the turn of the year needs no case of its own: one
// month after any day in December is 1 January.
CalendarDate firstOfMonthAfter(CalendarDate date, int months)
{
    return CalendarDate::fromMonthIndex(date.monthIndex() + months);
}

// Searches records[0, end) for the same object, not for equal contents, and gives `end` when it is
// not there.
std::size_t indexOf(const RecordList& records, const SubscriptionRecord* record, std::size_t end)
{
    const auto last = records.begin() + static_cast<std::ptrdiff_t>(end);
    return static_cast<std::size_t>(
        std::find_if(records.begin(), last, [record](const RecordPtr& each) { return each.get() == record; }) -
        records.begin());
}

}  // namespace

// For 10 May the two periods are 10 to 31 May and 1 to 30 June; they stay fixed for the life of
// the object.
RunningBalances::RunningBalances(const RecordList& records, CalendarDate today)
    : today_(today), endOfMonth_(firstOfMonthAfter(today, 1).addDays(-1)), nextMonth_(firstOfMonthAfter(today, 1)),
      endOfNextMonth_(firstOfMonthAfter(today, 2).addDays(-1))
{
    for (const RecordPtr& record : records)
        tallyAtEnd(record, ShareOf(*record));
    // Each sum is read once, at the end.
    for (std::size_t at = 0; at < currencies_.size(); ++at)
        show(at);
}

RunningBalances::Share RunningBalances::ShareOf(const SubscriptionRecord& record) const
{
    Share share;
    Field::Texts fields;
    record.fieldsFrom(Field::Cost, std::span(fields).subspan(Field::Cost));
    if (Helpers::Trimmed(fields[Field::AutoRenews]).empty() || Helpers::Trimmed(fields[Field::Cost]).empty())
        return share;  // nothing to count, and nothing wrong to tell the user about
    const auto schedule = PaymentSchedule::Of(fields, PaymentSchedule::EndOf(record));
    if (!schedule || !schedule->Cost()) {
        share.kind = Share::Kind::Unreadable;
        return share;
    }
    share.kind = Share::Kind::Counted;
    share.cost = *schedule->Cost();
    // Both numbers may be 0 and the record is still Counted: it can then be the first of its
    // currency and so decide that currency's place.
    share.stillDue = schedule->CountBetween(today_, endOfMonth_);
    share.dueNext = schedule->CountBetween(nextMonth_, endOfNextMonth_);
    return share;
}

void RunningBalances::Append(const RecordPtr& record, const Share& share)
{
    if (const std::optional<std::size_t> at = tallyAtEnd(record, share))
        show(*at);
}

std::optional<std::size_t> RunningBalances::tallyAtEnd(const RecordPtr& record, const Share& share)
{
    if (share.kind == Share::Kind::Unreadable)
        totals_.skipped.push_back(record);
    if (share.kind != Share::Kind::Counted)
        return std::nullopt;
    // A currency not met before goes last, because its first record is the last one of the list so
    // far.
    std::size_t at = find(share.cost.currency);
    if (at == currencies_.size())
        at = insertCurrency(at, share.cost.currency, {.first = record.get()});
    tally(at, share, true);
    return at;
}

void RunningBalances::Join(const RecordList& records, std::size_t position, const Share& share)
{
    const RecordPtr& record = records[position];
    if (share.kind == Share::Kind::Unreadable) {
        // The skipped rows are in list order, so those before it are met in order too.
        std::size_t before = 0;
        // The comparison adds 1 when the row is the next skipped one. With B and D skipped in A,
        // B, C, D and C joining at 2, only B is met, so C goes in at 1.
        for (std::size_t i = 0; i < position && before < totals_.skipped.size(); ++i)
            before += records[i] == totals_.skipped[before];
        totals_.skipped.insert(totals_.skipped.begin() + static_cast<std::ptrdiff_t>(before), record);
        return;
    }
    if (share.kind != Share::Kind::Counted)
        return;
    std::size_t at = find(share.cost.currency);
    if (at == currencies_.size()) {
        at = insertCurrency(firstsBefore(records, position), share.cost.currency, {.first = record.get()});
    } else if (indexOf(records, currencies_[at].first, position) == position) {
        // Its currency's first record came after it until now: the currency moves up to it.
        Currency currency = takeCurrency(at);
        currency.first = record.get();
        // The currency is out of the order by now, so only the others are counted. With USD first
        // at row 1 and EUR first at row 4, a EUR record joining at row 0 puts EUR ahead of USD.
        at = insertCurrency(firstsBefore(records, position), share.cost.currency, currency);
    }
    count(at, share, true);
}

void RunningBalances::Leave(const RecordList& records, std::size_t next, const RecordPtr& record, const Share& share)
{
    if (share.kind == Share::Kind::Unreadable) {
        const auto skipped = std::find(totals_.skipped.begin(), totals_.skipped.end(), record);
        if (skipped != totals_.skipped.end())
            totals_.skipped.erase(skipped);
        return;
    }
    if (share.kind != Share::Kind::Counted)
        return;
    const std::size_t at = find(share.cost.currency);
    if (at == currencies_.size())
        return;
    // The share comes off before the currency is taken out below, so the copy that moves to a new
    // place already has the right sums.
    count(at, share, false);
    // Only losing its first record can move a currency. No counted record of the currency lies
    // before that one, so the search below can start at `next`.
    if (currencies_[at].first != record.get())
        return;
    const std::string name = share.cost.currency;
    Currency currency = takeCurrency(at);
    // With no record left the currency stays out, and disappears from the totals instead of
    // showing a zero.
    if (currency.records == 0)
        return;
    // The currency now starts at its next record, which may come after other currencies' first.
    for (std::size_t i = next; i < records.size(); ++i) {
        const SubscriptionRecord& candidate = *records[i];
        // The currency is compared first because ShareOf has to build a whole schedule; a record
        // that passes may still turn out unreadable or count for nothing.
        if (Helpers::CurrencyOf(candidate.field(Field::Cost)) != name)
            continue;
        if (const Share its = ShareOf(candidate); its.kind == Share::Kind::Counted && its.cost.currency == name) {
            currency.first = &candidate;
            insertCurrency(firstsBefore(records, i), name, currency);
            return;
        }
    }
}

void RunningBalances::Change(const RecordList& records, const RecordPtr& record, const Share& before,
                             const Share& after)
{
    if (before == after)
        return;
    if (before.kind == Share::Kind::Counted && after.kind == Share::Kind::Counted
        && before.cost.currency == after.cost.currency) {
        // Still a record of its currency, at the same place: only the sums move.
        const std::size_t at = find(before.cost.currency);
        // `at` holds for both calls, as count never removes a currency, even when its records drop
        // to 0 in between.
        count(at, before, false);
        count(at, after, true);
        return;
    }
    const std::size_t position = indexOf(records, record.get(), records.size());
    if (position == records.size())
        return;
    // The record is still in the list here, so the search for a new first record starts just past
    // it and cannot find it again.
    Leave(records, position + 1, record, before);
    Join(records, position, after);
}

// The names in stillDue serve for all three lists, since a Currency does not hold its own; an
// absent name gives the size.
std::size_t RunningBalances::find(const std::string& currency) const
{
    const auto found = std::find_if(totals_.stillDue.begin(), totals_.stillDue.end(),
                                    [&currency](const Balances::Sum& sum) { return sum.currency == currency; });
    return static_cast<std::size_t>(found - totals_.stillDue.begin());
}

std::size_t RunningBalances::firstsBefore(const RecordList& records, std::size_t end) const
{
    // The first records lie in the list in the currencies' order.
    std::size_t met = 0;
    // Each row either is the next first record awaited or is passed over: firsts at rows 0, 3 and
    // 5 with an `end` of 4 give 2.
    for (std::size_t i = 0; i < end && met < currencies_.size(); ++i)
        met += records[i].get() == currencies_[met].first;
    return met;
}

std::size_t RunningBalances::insertCurrency(std::size_t at, const std::string& name, const Currency& currency)
{
    const auto offset = static_cast<std::ptrdiff_t>(at);
    currencies_.insert(currencies_.begin() + offset, currency);
    totals_.stillDue.insert(totals_.stillDue.begin() + offset, {name});
    totals_.dueNext.insert(totals_.dueNext.begin() + offset, {name});
    // A currency put back by Leave brings its sums with it and gets no count afterwards, so they
    // must be shown here.
    show(at);
    return at;
}

RunningBalances::Currency RunningBalances::takeCurrency(std::size_t at)
{
    const auto offset = static_cast<std::ptrdiff_t>(at);
    // The name is not part of the copy, so a caller that puts the currency back has to supply it.
    Currency currency = currencies_[at];
    currencies_.erase(currencies_.begin() + offset);
    totals_.stillDue.erase(totals_.stillDue.begin() + offset);
    totals_.dueNext.erase(totals_.dueNext.begin() + offset);
    return currency;
}

void RunningBalances::tally(std::size_t at, const Share& share, bool adding)
{
    Currency& currency = currencies_[at];
    if (adding) {
        currency.stillDue.Add(share.cost.amount, share.stillDue);
        currency.dueNext.Add(share.cost.amount, share.dueNext);
        // The comparison adds 1 or 0: a record with three payments due enters the sum with 3 but
        // the number of records with 1.
        currency.stillDueRecords += share.stillDue > 0;
        currency.dueNextRecords += share.dueNext > 0;
        ++currency.records;
    } else {
        currency.stillDue.Subtract(share.cost.amount, share.stillDue);
        currency.dueNext.Subtract(share.cost.amount, share.dueNext);
        currency.stillDueRecords -= share.stillDue > 0;
        currency.dueNextRecords -= share.dueNext > 0;
        --currency.records;
    }
}

void RunningBalances::count(std::size_t at, const Share& share, bool adding)
{
    tally(at, share, adding);
    show(at);
}

void RunningBalances::show(std::size_t at)
{
    const Currency& currency = currencies_[at];
    totals_.stillDue[at].amount = currency.stillDue.Value();
    // Taken from the number of records and not from the amount, so payments that come to zero
    // still show as counted.
    totals_.stillDue[at].counted = currency.stillDueRecords > 0;
    totals_.dueNext[at].amount = currency.dueNext.Value();
    totals_.dueNext[at].counted = currency.dueNextRecords > 0;
}
