#include "RemindCommand.h"

#include "DesktopNotifier.h"
#include "OpenInProgram.h"
#include "Reminder.h"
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

DesktopNotification reminderNotification(const Reminder& reminder, const SubscriptionBook::Names& unreadable,
                                         const QString& file)
{
    DesktopNotification notification{reminder.Summary(), reminder.NotificationBody(), reminder.HasOverdue(),
                                     QFileInfo(file).absoluteFilePath()};
    if (reminder.IsEmpty()) {
        notification.summary = tr("Some subscriptions could not be read");
        notification.body = reminder.NothingDue();
    }
    if (!unreadable.empty())
        notification.body += QLatin1Char('\n') + unreadableNote(unreadable);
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
        notification = unreadableFileNotification(loaded.error);
    } else {
        if (!loaded.unreadable.empty())
            outcome.standardError = unreadableNote(loaded.unreadable) + QLatin1Char('\n');
        const Reminder reminder(book.SubsMasterData(), clock.today(), request.days);
        if (reminder.IsEmpty() && loaded.unreadable.empty()) {
            outcome.standardOutput = reminder.NothingDue() + QLatin1Char('\n');
            return outcome;
        }
        outcome.standardOutput =
            (reminder.IsEmpty() ? reminder.NothingDue() : reminder.Lines().join(QLatin1Char('\n'))) + QLatin1Char('\n');
        notification = reminderNotification(reminder, loaded.unreadable, request.file);
    }
    const QString failure = notifier.Show(notification);
    if (!failure.isEmpty())
        outcome.standardError += tr("No desktop notification could be shown: %1\n").arg(failure);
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
