#pragma once

#include "Fields.h"
#include "SubscriptionDialog.h"

#include <array>

// Changes one subscription: filled from the stored record's texts, Run() gives the nine
// texts to write back, or nothing when cancelled. The stored record itself is left alone.
class windowEditSub : public SubscriptionDialog {
    Q_OBJECT
public:
    windowEditSub(const SubscriptionRecord& stored, QDate today, MessageSink showMessage, QWidget* parent = nullptr);

    QPushButton* btn_Edit;

    void Event_Opening();
    void btn_Edit_Pressed();

private:
    // A stored date that is not a date stays as it was unless its control is changed.
    static void showDate(DateControl* control, const QString& text, bool& readable);
    QString dateText(const DateControl* control, const QString& stored, bool readable) const;

    std::array<QString, Field::Count> stored_;
    bool purchaseDateReadable_ = true;
    bool autoRenewsReadable_ = true;
};
