#pragma once

#include "RowMatcher.h"

#include <QLineEdit>
#include <QTimer>

#include <functional>

// The search field beside the menu bar: what is typed narrows the list to the rows holding
// it. On a long list the field waits for a pause in the typing, so a million rows are not
// searched again on every key. Escape empties it and hands the keyboard back.
class FindField : public QLineEdit {
    Q_OBJECT
public:
    // `listSize` tells how many rows a search would go through.
    FindField(std::function<qsizetype()> listSize, QWidget* parent = nullptr);

    const RowMatcher& Matcher() const { return matcher_; }
    // Puts the keyboard here, the text selected so typing replaces it.
    void Activate();
    // Empties the field without asking for a search: the list is being filled anew.
    void Reset();

    // Lists at least this long are searched after a pause in the typing.
    static constexpr qsizetype LongList = 100000;
    static constexpr int PauseMilliseconds = 250;

signals:
    // The text to find changed; Matcher() holds it.
    void changed();
    // Escape was pressed: the field is empty and the keyboard should go back to the list.
    void dismissed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void takeText();

    std::function<qsizetype()> listSize_;
    RowMatcher matcher_;
    QTimer pause_;
};
