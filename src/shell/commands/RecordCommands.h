#pragma once

#include "SubscriptionBook.h"
#include "SubscriptionExtras.h"

#include <QObject>

class BookCommand;
class Prompts;
class QUndoStack;

// The changes of the book's records that Undo takes back: adding, editing, deleting, marking
// as paid and importing. Each is carried out through one undo stack, and the rows it made
// unreadable are named. A new list (a load) empties the stack: the old list's changes cannot
// be taken back into it.
class RecordCommands : public QObject {
    Q_OBJECT
public:
    RecordCommands(SubscriptionBook& book, Prompts& prompts, QObject* parent = nullptr);

    const QUndoStack& UndoStack() const { return *undoStack_; }

    // The record made of the value, as the book holds it.
    RecordPtr Add(const SubscriptionRecord& value);
    // Writes the value's fields into the record itself, keeping the fields after them; a new
    // cost is kept in the record's prices (PaymentLog).
    void Edit(const RecordPtr& record, const SubscriptionRecord& value);
    // Writes the extras into the record, as Details does; false, with no step, when that
    // changes nothing. Undo gives the record back byte for byte.
    bool ChangeDetails(const RecordPtr& record, const SubscriptionExtras& extras);
    // Undo puts the record back at its place in the book, whatever view it was deleted from.
    void Remove(const RecordPtr& record);
    // Records the renewal as paid, with a payment of its cost today in the record, and moves
    // both dates one billing cycle on. False, with the reason told, when the record has no
    // cycle or its renewal cannot be read.
    bool MarkPaid(const RecordPtr& record);
    // The rows join the list as one change, so one Undo takes them all back.
    void Import(const RecordList& rows);

    // Each returns the record the change was about, for the list to show; none for an import.
    RecordPtr Undo();
    RecordPtr Redo();

private:
    void apply(BookCommand* change);
    void replace(const QString& text, const RecordPtr& record, const SubscriptionRecord& value);

    SubscriptionBook& book_;
    Prompts& prompts_;
    QUndoStack* undoStack_;
};
