#pragma once

#include "SubscriptionDialog.h"

// Changes one subscription: filled from the main window's Edit texts, and on "Edit" it
// leaves the changed texts there.
class windowEditSub : public SubscriptionDialog {
    Q_OBJECT
public:
    explicit windowEditSub(windowMain& callBack);

    QPushButton* btn_Edit;

    void Event_Opening();
    void btn_Edit_Pressed();

private:
    // A stored date that is not a date stays as it was unless its control is changed.
    static void showDate(DateControl* control, const QString& text, bool& readable);
    QString dateText(const DateControl* control, const QString& stored, bool readable) const;

    bool purchaseDateReadable_ = true;
    bool autoRenewsReadable_ = true;
};
