#pragma once

#include "SubscriptionDialog.h"

// Enters a new subscription: Run() gives the record typed in, or nothing when cancelled.
class windowAddSub : public SubscriptionDialog {
    Q_OBJECT
public:
    windowAddSub(QDate today, MessageSink showMessage, QWidget* parent = nullptr);

    QPushButton* btn_add;

    void btn_add_Pressed();
};
