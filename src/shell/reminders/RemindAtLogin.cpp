#include "RemindAtLogin.h"

#include "Prompts.h"
#include "SubscriptionBook.h"

#include <QAction>
#include <QCoreApplication>

RemindAtLogin::RemindAtLogin(QAction* action, const SubscriptionBook& book, Prompts& prompts, QObject* parent)
    : QObject(parent), action_(action), book_(book), prompts_(prompts),
      entry_(QCoreApplication::applicationFilePath())
{
    connect(&book_, &SubscriptionBook::filePathChanged, this, &RemindAtLogin::showState);
    // Triggered, not toggled: only the user's choice writes or removes the entry.
    connect(action_, &QAction::triggered, this, &RemindAtLogin::apply);
    showState();
}

void RemindAtLogin::showState()
{
    const QString& file = book_.FilePath();
    action_->setEnabled(!file.isEmpty());
    action_->setChecked(!file.isEmpty() && entry_.RemindsOf(file));
}

void RemindAtLogin::apply(bool remind)
{
    try {
        // An entry another copy of the program wrote shows as checked; choosing it takes the
        // entry over for this copy, so the reminder runs a program that is still there.
        const bool byAnotherCopy = !remind && entry_.RemindsOf(book_.FilePath()) && !entry_.RunsThisCopy();
        if (remind || byAnotherCopy)
            entry_.Write(book_.FilePath());
        else
            entry_.Remove();
    } catch (const AutostartEntry::Refused& refusal) {
        prompts_.Message(QString::fromUtf8(refusal.what()));
    } catch (const std::exception& failure) {
        prompts_.Message(tr("Could not change the reminder at login: ") + QString::fromUtf8(failure.what()));
    }
    showState();  // a refused or failed change leaves the item as the entry is
}
