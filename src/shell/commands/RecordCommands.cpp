/*
 * Turns each change of a record into a BookCommand holding two closures, one to do it and one to
 * take it back, and pushes it through apply. The closures share the record's pointer, so later
 * steps still find the same object after an undo and a redo. New values are worked out on a copy
 * first; the record itself changes only when the command runs.
 */
#include "RecordCommands.h"

#include "BillingCycle.h"
#include "BookCommand.h"
#include "Fields.h"
#include "PaymentLog.h"
#include "Prompts.h"
#include "ReportUnreadable.h"
#include "RollForward.h"

#include <QUndoStack>

#include <algorithm>
#include <stdexcept>

RecordCommands::RecordCommands(SubscriptionBook& book, Prompts& prompts, QObject* parent)
    : QObject(parent), book_(book), prompts_(prompts), undoStack_(new QUndoStack(this))
{
    connect(&book_, &SubscriptionBook::reset, undoStack_, &QUndoStack::clear);
}

// The stack owns the command from the push on. The push also runs redo, so Unreadable has its
// answer only afterwards.
void RecordCommands::apply(BookCommand* change)
{
    undoStack_->push(change);  // carries it out
    ReportUnreadable(prompts_, change->Unreadable());
}

RecordPtr RecordCommands::Add(const SubscriptionRecord& value)
{
    const auto record = std::make_shared<SubscriptionRecord>(value);
    // Where Remove returns no value, the step reports no unreadable rows.
    apply(new BookCommand(
        tr("Add Subscription"), [this, record] { return book_.Add(record); },
        [this, record] { return book_.Remove(record).value_or(SubscriptionBook::Names()); }, record));
    return record;
}

void RecordCommands::Edit(const RecordPtr& record, const SubscriptionRecord& value)
{
    // The dialog gives the named fields; the record keeps those after them.
    SubscriptionRecord edited = *record;
    // Only the positions `value` has are visited: with 8 fields in it and 10 in the record, the
    // last two stay. Equal fields are not set again.
    for (std::size_t key = 0; key < value.size(); ++key)
        if (edited.field(key) != value.field(key))
            edited.setField(key, value.field(key));
    // Needs the old and the new cost side by side, so it comes before the record is replaced.
    PaymentLog::NotePriceChange(*record, edited, book_.Today());
    replace(tr("Edit Subscription"), record, edited);
}

void RecordCommands::replace(const QString& text, const RecordPtr& record, const SubscriptionRecord& value)
{
    // `before` is copied while the closure is made, ahead of the push, and so holds the old
    // fields. Undo restores that copy.
    apply(new BookCommand(
        text, [this, record, value] { return book_.Replace(record, value); },
        [this, record, before = *record] { return book_.Restore(record, before); }, record));
}

bool RecordCommands::ChangeDetails(const RecordPtr& record, const SubscriptionExtras& extras)
{
    SubscriptionRecord value = *record;
    extras.WriteInto(value);
    // Compared as whole records, so a dialog closed without a real change leaves no step to undo.
    if (value == *record)
        return false;
    apply(new BookCommand(
        tr("Change Details"), [this, record, value] { return book_.Restore(record, value); },
        [this, record, before = *record] { return book_.Restore(record, before); }, record));
    return true;
}

void RecordCommands::Remove(const RecordPtr& record)
{
    const RecordList& all = book_.SubsMasterData();
    // Looked up before the removal, while the record still has a place: the third record gives 2,
    // and undo inserts it at 2 again. The search goes by pointer, so a second record with equal
    // fields is not mistaken for it.
    const auto position = static_cast<std::size_t>(std::find(all.begin(), all.end(), record) - all.begin());
    apply(new BookCommand(
        tr("Delete Subscription"), [this, record] { return book_.Remove(record).value_or(SubscriptionBook::Names()); },
        [this, record, position] { return book_.Insert(position, record); }, record));
}

bool RecordCommands::MarkPaid(const RecordPtr& record)
{
    const QString name = QString::fromStdString(std::string(record->field(Field::Name)));
    const auto cycle = BillingCycle::Read(record->field(Field::BillingCycle));
    if (!cycle) {
        prompts_.Message(tr("\"%1\" has no billing cycle, so it has no next payment to move to. "
                            "Choose its Billing Cycle with Edit Subscription first.")
                             .arg(name));
        return false;
    }
    // Dates and payment both go into this copy. If reading the renewal throws halfway, the record
    // is untouched, and on success one Undo takes back all of it.
    SubscriptionRecord paid = *record;
    try {
        const RollForward::RolledDates dates = RollForward::MarkPaid(
            *cycle, record->field(Field::AutoRenews), record->field(Field::LastPaymentDate));
        paid.setField(Field::AutoRenews, dates.renewal);
        paid.setField(Field::LastPaymentDate, dates.lastPayment);
        PaymentLog::NotePayment(paid, book_.Today());
    } catch (const std::invalid_argument&) {
        prompts_.Message(tr("The renewal date of \"%1\" cannot be read, so it cannot be marked as paid. "
                            "Correct it with Edit Subscription first.")
                             .arg(name));
        return false;
    }
    replace(tr("Mark as Paid"), record, paid);
    return true;
}

void RecordCommands::Import(const RecordList& rows)
{
    // No subject is given, so Undo and Redo return an empty pointer for this step.
    apply(new BookCommand(
        tr("Import CSV"), [this, rows] { return book_.AddAll(rows); }, [this, rows] { return book_.RemoveAll(rows); }));
}

RecordPtr RecordCommands::Undo()
{
    if (!undoStack_->canUndo())
        return {};
    // After three steps the index is 3; undoing makes it 2, and command(2) is the third step, just
    // undone. The cast holds because apply, the one place that pushes, takes only BookCommands.
    undoStack_->undo();
    // The change undone is the one a redo would do next.
    return static_cast<const BookCommand*>(undoStack_->command(undoStack_->index()))->Subject();
}

RecordPtr RecordCommands::Redo()
{
    if (!undoStack_->canRedo())
        return {};
    undoStack_->redo();
    // Redo has already moved the index past the step: from 2 to 3, so the step is command(2).
    return static_cast<const BookCommand*>(undoStack_->command(undoStack_->index() - 1))->Subject();
}
