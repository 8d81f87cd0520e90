#pragma once

#include "LocalDateTime.h"
#include "RecordList.h"

#include <QString>

class Prompts;

// "Export Calendar…": asks where to, writes every subscription's renewals as an iCalendar
// file, and says what it wrote or what went wrong.
class CalendarCommand {
public:
    explicit CalendarCommand(Prompts& prompts) : prompts_(prompts) {}

    // `dataFile` is the book's file, beside which the calendar is proposed; empty for none.
    void Export(const RecordList& records, const QString& dataFile, const LocalDateTime& now);

private:
    Prompts& prompts_;
};
