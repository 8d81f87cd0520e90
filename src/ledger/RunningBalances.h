#pragma once

#include "Balances.h"
#include "CalendarDate.h"
#include "ExactSum.h"
#include "Money.h"
#include "RecordList.h"

#include <cstddef>
#include <optional>
#include <vector>

// The totals of a list on one day, kept current as records join it, leave it or change, at
// the cost of the record that moved rather than of the whole list. They always equal what
// Balances::Calculate gives for the list as it is: the sums are kept exactly (ExactSum), the
// currencies in the order of the first record of each, the unreadable rows in list order.
class RunningBalances {
public:
    // What one record adds to the totals on the day.
    struct Share {
        enum class Kind { Nothing, Unreadable, Counted };
        Kind kind = Kind::Nothing;
        Money cost;  // when counted
        std::size_t stillDue = 0;  // payments in each total
        std::size_t dueNext = 0;

        bool operator==(const Share&) const = default;
    };

    RunningBalances(const RecordList& records, CalendarDate today);

    CalendarDate Today() const { return today_; }
    const Balances& Totals() const { return totals_; }
    Share ShareOf(const SubscriptionRecord& record) const;

    // The record joined at the end of the list with `share`, after every record counted so far.
    void Append(const RecordPtr& record, const Share& share);
    // `records[position]` joined with `share`; every other record of the list is counted.
    void Join(const RecordList& records, std::size_t position, const Share& share);
    // `record`, counted with `share`, left the list or no longer counts so; `next` is the
    // index in `records` of the first record that came after it.
    void Leave(const RecordList& records, std::size_t next, const RecordPtr& record, const Share& share);
    // The record, still in `records`, counts with `after` instead of `before`.
    void Change(const RecordList& records, const RecordPtr& record, const Share& before, const Share& after);

private:
    struct Currency {
        ExactSum stillDue{};
        ExactSum dueNext{};
        std::size_t stillDueRecords = 0;  // records with a payment in each total
        std::size_t dueNextRecords = 0;
        std::size_t records = 0;
        const SubscriptionRecord* first = nullptr;  // in list order
    };

    // Where the currency is in the lists of sums; the end when it is not.
    std::size_t find(const std::string& currency) const;
    // How many currencies have their first record in records[0, end).
    std::size_t firstsBefore(const RecordList& records, std::size_t end) const;
    std::size_t insertCurrency(std::size_t at, const std::string& name, const Currency& currency);
    // Takes the currency out of the order and gives it back.
    Currency takeCurrency(std::size_t at);
    void count(std::size_t at, const Share& share, bool adding);
    // The same, leaving the sums shown as they were.
    void tally(std::size_t at, const Share& share, bool adding);
    // Counts a record joining at the end; the currency it counts in, if any, whose sums are
    // then to be shown.
    std::optional<std::size_t> tallyAtEnd(const RecordPtr& record, const Share& share);
    // The sums shown for the currency, from its exact ones.
    void show(std::size_t at);

    CalendarDate today_;
    CalendarDate endOfMonth_;
    CalendarDate nextMonth_;
    CalendarDate endOfNextMonth_;
    std::vector<Currency> currencies_;  // beside totals_.stillDue and totals_.dueNext
    Balances totals_;
};
