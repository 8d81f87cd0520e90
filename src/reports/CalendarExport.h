#pragma once

#include "LocalDateTime.h"
#include "RecordList.h"

#include <QString>

#include <cstddef>

// Writes every subscription's renewal into an iCalendar (RFC 5545) file: one all-day event on
// the renewal date, repeating as the roll-forward moves it when the subscription renews by
// itself up to its end date, with a reminder three days before; the description holds the
// note, and URL the web address. Rows whose renewal date cannot be read, or falls beyond what
// libical holds (the year 3000), are left out; a row that ends before its renewal pays nothing
// and has no event.
class CalendarExport {
public:
    struct Outcome {
        std::size_t events = 0;
        std::size_t leftOut = 0;  // rows without a renewal date a calendar can hold
    };

    // How many events a calendar of these records holds.
    static std::size_t EventCount(const RecordList& records);

    // `now` stamps the events. Goes through SafeWrite: a failure leaves whatever was at
    // `destination` untouched and throws SafeWrite::Failure, "DESTINATION: reason". A calendar
    // must hold an event, so with none std::invalid_argument is thrown and nothing is written.
    static Outcome Write(const QString& destination, const RecordList& records, const LocalDateTime& now);
};
