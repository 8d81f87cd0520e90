#pragma once

#include "AutostartEntry.h"

#include <QObject>

class Prompts;
class QAction;
class SubscriptionBook;

// The File menu's "Remind Me at Login": usable when the book has a file, checked when the
// autostart entry reminds of that file, whichever copy of the program wrote it. Checking
// writes the entry, unchecking removes it; choosing it while another copy's entry shows it
// checked writes the entry again for this copy.
class RemindAtLogin : public QObject {
    Q_OBJECT
public:
    RemindAtLogin(QAction* action, const SubscriptionBook& book, Prompts& prompts, QObject* parent);

private:
    void showState();
    void apply(bool remind);

    QAction* action_;
    const SubscriptionBook& book_;
    Prompts& prompts_;
    AutostartEntry entry_;
};
