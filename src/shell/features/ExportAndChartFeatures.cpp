/*
 * Passes each deferred command on to the code that carries it out. Reports and the calendar go
 * through a command object made for that one call around the caller's Prompts, so nothing is kept
 * between calls.
 */
#include "ExportAndChartFeatures.h"

#include "CalendarCommand.h"
#include "OpenSpending.h"
#include "ReportCommands.h"

void ExportAndChartFeatures::ExportToExcel(Prompts& prompts, const ReportSnapshot& snapshot)
{
    ReportCommands(prompts).ExportToExcel(snapshot);
}

void ExportAndChartFeatures::ExportToPdf(Prompts& prompts, const ReportSnapshot& snapshot)
{
    ReportCommands(prompts).ExportToPdf(snapshot);
}

void ExportAndChartFeatures::Print(Prompts& prompts, const ReportSnapshot& snapshot)
{
    ReportCommands(prompts).Print(snapshot);
}

void ExportAndChartFeatures::ExportCalendar(Prompts& prompts, const RecordList& records, const QString& dataFile,
                                            const LocalDateTime& now)
{
    CalendarCommand(prompts).Export(records, dataFile, now);
}

// The leading :: in the body picks the free function; without it the name would mean this method,
// which would call itself.
void ExportAndChartFeatures::OpenSpending(QWidget* mainWindow, const SubscriptionBook& book, const Clock& clock,
                                          Prompts& prompts)
{
    ::OpenSpending(mainWindow, book, clock, prompts);
}
