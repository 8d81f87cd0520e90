#include "RemindCommand.h"

#include "DesktopNotifier.h"
#include "LeadTimeSetting.h"
#include "OpenInProgram.h"
#include "Reminder.h"
#include "ReminderRound.h"
#include "ReportUnreadable.h"
#include "SubscriptionBook.h"
#include "VantrellSubscriptions.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace RemindCommand {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("RemindCommand", text);
}

// Without it a file of unreadable rows would say only "Nothing due".
QString unreadableNote(const SubscriptionBook::Names& names)
{
    return tr("These subscriptions could not be read and were left out: %1.").arg(NamesList(names));
}

// At login nobody reads the standard error: the notification is the only word the user gets.
DesktopNotification unreadableFileNotification(const QString& error)
{
    return {tr("The reminder cannot read its file"),
            error + QLatin1Char('\n')
                + tr("If the file was moved, open it in %1 and choose \"Remind Me at Login\" again.")
                      .arg(VantrellSubscriptions::ProductName())};
}

// `untold` may be empty when every due payment was told before; then only the unreadable rows
// are news, and "Nothing due" is said only when it is true.
DesktopNotification reminderNotification(const Reminder& untold, bool nothingDue,
                                         const SubscriptionBook::Names& unreadable, const QString& file)
{
    DesktopNotification notification{untold.Summary(), untold.NotificationBody(), untold.HasOverdue(),
                                     QFileInfo(file).absoluteFilePath()};
    if (untold.IsEmpty()) {
        notification.summary = tr("Some subscriptions could not be read");
        notification.body = nothingDue ? untold.NothingDue() : QString();
    }
    if (!unreadable.empty()) {
        if (!notification.body.isEmpty())
            notification.body += QLatin1Char('\n');
        notification.body += unreadableNote(unreadable);
    }
    return notification;
}

}  // namespace

ReadCommandLine::Outcome Run(const ReadCommandLine::RemindRequest& request, const Clock& clock,
                             DesktopNotifier& notifier)
{
    ReadCommandLine::Outcome outcome;
    outcome.openWindow = false;
    // Rolled forward in memory only: nothing here ever saves the book.
    SubscriptionBook book(clock);
    const SubscriptionBook::LoadOutcome loaded = book.Load(request.file);
    DesktopNotification notification;
    if (!loaded.error.isEmpty()) {
        outcome.exitCode = 1;
        outcome.standardError = tr("Error reading file: %1\n").arg(loaded.error);
        const QString failure = notifier.Show(unreadableFileNotification(loaded.error));
        if (!failure.isEmpty())
            outcome.standardError += tr("No desktop notification could be shown: %1\n").arg(failure);
        return outcome;
    }
    if (!loaded.unreadable.empty())
        outcome.standardError = unreadableNote(loaded.unreadable) + QLatin1Char('\n');
    const LeadTimes leadTimes = request.leadTimes.value_or(LeadTimeSetting::Stored());
    const int largest = leadTimes.Largest();
    const std::vector<DuePayment> due = PaymentsNeedingAttention(book.SubsMasterData(), clock.today(), leadTimes);
    const Reminder reminder(due, largest);
    outcome.standardOutput =
        (reminder.IsEmpty() ? reminder.NothingDue() : reminder.Lines().join(QLatin1Char('\n'))) + QLatin1Char('\n');
    // Every due payment is listed, but only those not told yet are shown again; unreadable
    // rows are said at every reminder, since nobody reads the standard error at login.
    ReminderRound round(request.file, clock.today());
    const Reminder untold(round.Untold(due), largest);
    if (!untold.IsEmpty() || !loaded.unreadable.empty()) {
        const QString failure = notifier.Show(reminderNotification(untold, due.empty(), loaded.unreadable, request.file));
        if (!failure.isEmpty())
            outcome.standardError += tr("No desktop notification could be shown: %1\n").arg(failure);
        else if (!untold.IsEmpty())
            round.Told();
    }
    if (!round.Problem().isEmpty())
        outcome.standardError += round.Problem() + QLatin1Char('\n');
    return outcome;
}

int RunAndWait(const ReadCommandLine::RemindRequest& request, const Clock& clock)
{
    const OpenInProgram opener;
    DesktopNotifier notifier([&opener](const QString& file) { return opener.Open(file); });
    const ReadCommandLine::Outcome reminded = Run(request, clock, notifier);
    ReadCommandLine::Print(reminded);
    ReadCommandLine::Outcome opened;
    opened.standardError = notifier.WaitForAnswer();
    if (!opened.standardError.isEmpty()) {
        opened.standardError += QLatin1Char('\n');
        ReadCommandLine::Print(opened);
    }
    return reminded.exitCode;
}

}  // namespace RemindCommand
