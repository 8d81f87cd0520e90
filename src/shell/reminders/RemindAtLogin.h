#pragma once

#include "AutostartEntry.h"

#include <QObject>

class Prompts;
class QAction;
class SubscriptionBook;

// The File menu's "Remind Me at Login": usable when the book has a file, checked when the
// autostart entry reminds of that file. Checking writes the entry, unchecking removes it.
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
