#include "RemindCommand.h"

#include "DesktopNotifier.h"
#include "Reminder.h"
#include "ReminderRound.h"
#include "ReportUnreadable.h"
#include "SubscriptionBook.h"

#include <QCoreApplication>
#include <QDir>

namespace RemindCommand {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("RemindCommand", text);
}

// Without it a file of unreadable rows would say only "Nothing due".
QString unreadableNote(const SubscriptionBook::Names& names)
{
    if (names.empty())
        return {};
    return tr("These subscriptions could not be read and were left out: %1.\n").arg(NamesList(names));
}

}  // namespace

ReadCommandLine::Outcome Run(const ReadCommandLine::RemindRequest& request, const Clock& clock)
{
    ReadCommandLine::Outcome outcome;
    outcome.openWindow = false;
    // Rolled forward in memory only: nothing here ever saves the book.
    SubscriptionBook book(clock);
    const SubscriptionBook::LoadOutcome loaded = book.Load(request.file);
    if (!loaded.error.isEmpty()) {
        outcome.exitCode = 1;
        outcome.standardError = tr("Error reading file: %1\n").arg(loaded.error);
        return outcome;
    }
    outcome.standardError = unreadableNote(loaded.unreadable);
    const int largest = request.leadTimes.Largest();
    const std::vector<DuePayment> due = PaymentsNeedingAttention(book.SubsMasterData(), clock.today(), largest);
    const Reminder reminder(due, largest);
    if (reminder.IsEmpty()) {
        outcome.standardOutput = reminder.NothingDue() + QLatin1Char('\n');
        return outcome;
    }
    outcome.standardOutput = reminder.Lines().join(QLatin1Char('\n')) + QLatin1Char('\n');
    // Every due payment is listed, but only those not told yet are shown again.
    ReminderRound round(request.file, request.leadTimes, clock.today());
    const Reminder untold(round.Untold(due), largest);
    if (!untold.IsEmpty()) {
        const QString failure = DesktopNotifier::Notify(untold.Summary(), untold.NotificationBody());
        if (!failure.isEmpty())
            outcome.standardError += tr("No desktop notification could be shown: %1\n").arg(failure);
        else
            round.Told();
    }
    if (!round.Problem().isEmpty())
        outcome.standardError += round.Problem() + QLatin1Char('\n');
    return outcome;
}

}  // namespace RemindCommand
