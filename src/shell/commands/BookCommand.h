#pragma once

#include "SubscriptionBook.h"

#include <QUndoCommand>

#include <functional>

// One undoable change of the book: what it does and what takes it back. Each returns the
// rows it made unreadable, for the window to name.
class BookCommand : public QUndoCommand {
public:
    using Change = std::function<SubscriptionBook::Names()>;

    // `subject` is the one record the change is about, if there is one.
    BookCommand(const QString& text, Change apply, Change takeBack, RecordPtr subject = {});

    void redo() override { unreadable_ = apply_(); }
    void undo() override { unreadable_ = takeBack_(); }

    // What the last redo or undo made unreadable.
    const SubscriptionBook::Names& Unreadable() const { return unreadable_; }
    const RecordPtr& Subject() const { return subject_; }

private:
    Change apply_;
    Change takeBack_;
    RecordPtr subject_;
    SubscriptionBook::Names unreadable_;
};
