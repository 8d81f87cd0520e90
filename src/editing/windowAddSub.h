#pragma once

#include "SubscriptionDialog.h"

// Enters a new subscription: on "Add" it appends the record to the main window's list.
class windowAddSub : public SubscriptionDialog {
    Q_OBJECT
public:
    explicit windowAddSub(windowMain& callBack);

    QPushButton* btn_add;

    void btn_add_Pressed();
};
