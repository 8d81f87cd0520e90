/*
 * Turns the records into a calendar file through ExportFlow, which asks for the path, calls the
 * writer and shows the text it gives back. The records are counted first, and the writer's own
 * counts of events and left-out records make up that text.
 */
#include "CalendarCommand.h"

#include "CalendarExport.h"
#include "ExportFlow.h"
#include "FileType.h"
#include "Prompts.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("CalendarCommand", text);
}

QString subscriptions(std::size_t count)
{
    return count == 1 ? tr("1 subscription") : tr("%1 subscriptions").arg(count);
}

QString exported(const CalendarExport::Outcome& outcome, const QString& path)
{
    // One arg call fills both places at once, so a "%2" inside the path stays as it is.
    QString message = tr("The renewals of %1 were exported to %2.")
                          .arg(subscriptions(outcome.events), QDir::toNativeSeparators(path));
    if (outcome.leftOut == 1)
        message += tr("\n\n1 subscription whose renewal date cannot be read, or is after the year 3000, was left out.");
    else if (outcome.leftOut > 1)
        message += tr("\n\n%1 subscriptions whose renewal dates cannot be read, or are after the year 3000, were left out.").arg(outcome.leftOut);
    return message;
}

}  // namespace

void CalendarCommand::Export(const RecordList& records, const QString& dataFile, const LocalDateTime& now)
{
    // Asked before the file, so nobody chooses one for nothing.
    if (CalendarExport::EventCount(records) == 0) {
        prompts_.Message(tr("There is nothing to put in a calendar: no subscription has a renewal date that can be read."));
        return;
    }
    const FileType& calendar = FileTypeGroup4::Calendar();
    // Run calls the lambda before it returns, so the lambda can hold the arguments by reference.
    ExportFlow(prompts_, calendar, tr("Could not export the calendar: "))
        .Run(calendar.proposedBeside(dataFile),
             [&](const QString& path) { return exported(CalendarExport::Write(path, records, now), path); });
}
