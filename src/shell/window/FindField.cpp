/*
 * Turns typing into searches without starting one for every key on a long list. An edit either
 * runs takeText at once or restarts the pause timer, whose timeout runs it. takeText builds the
 * matcher before it emits changed, so a listener reads the new one.
 */
#include "FindField.h"

#include <QKeyEvent>

FindField::FindField(std::function<qsizetype()> listSize, QWidget* parent)
    : QLineEdit(parent), listSize_(std::move(listSize))
{
    setPlaceholderText(tr("Find (Ctrl+F)"));
    setAccessibleName(tr("Find in the list"));
    setClearButtonEnabled(true);
    pause_.setSingleShot(true);
    pause_.setInterval(PauseMilliseconds);
    connect(&pause_, &QTimer::timeout, this, &FindField::takeText);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Emptying the field is instant: showing every row needs no search.
        if (text.isEmpty() || listSize_() < LongList)
            takeText();
        else
            pause_.start();
    });
}

void FindField::Activate()
{
    setFocus(Qt::ShortcutFocusReason);
    selectAll();
}

void FindField::Reset()
{
    pause_.stop();
    // textChanged is blocked here, so takeText does not run and the matcher has to be emptied by
    // hand.
    const QSignalBlocker quiet(this);
    clear();
    matcher_ = RowMatcher();
}

void FindField::takeText()
{
    pause_.stop();
    matcher_ = RowMatcher(text());
    emit changed();
}

void FindField::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Clearing text runs takeText, so changed comes before dismissed; an empty field emits
        // dismissed alone.
        clear();
        emit dismissed();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
