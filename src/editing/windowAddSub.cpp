/*
 * Adds tool tips and the checks for a new entry to the shared subscription dialog. A click on the
 * confirm button leads to btn_add_Pressed, which ends the dialog through Confirm once the name and
 * cost have passed.
 */
#include "windowAddSub.h"

#include "DateControl.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

windowAddSub::windowAddSub(QDate today, MessageSink showMessage, QWidget* parent)
    : SubscriptionDialog(today, std::move(showMessage), tr("Vantrell Subscriptions - Add Subscription"), tr("Add"),
                         parent),
      btn_add(btn_confirm)
{
    // The base class is built first, so its inputs exist here and btn_add is a second pointer to
    // its confirm button.
    input_name->setToolTip(tr("Name of the subscription"));
    input_type->setToolTip(tr("Type of the subscription"));
    input_cost->setToolTip(tr("Enter the amount that the subscription costs"));
    input_billingCycle->setToolTip(tr("How often does the charge reoccur "));
    input_purchaseDate->setToolTip(
        tr("Date of the last payment or when the next payment is due if a payment has not been paid yet"));
    input_expires->setToolTip(
        tr("Choose \"No\" if it is reoccurring or \"Yes\" if you have to pay it manually like a bill"));
    input_autoRenews->setToolTip(tr("Select when the next payment is due"));
    input_paymentGateway->setToolTip(tr("This is who processes the payment"));
    connect(btn_add, &QPushButton::clicked, this, &windowAddSub::btn_add_Pressed);
}

void windowAddSub::btn_add_Pressed()
{
    const QString name = TrimmedName();
    // Returning without Confirm keeps the dialog open with everything typed. The cost is looked at
    // only after the name, so one click gives one message.
    if (name.isEmpty()) {
        ShowMessage(tr("Please enter subscription service name."));
        return;
    }
    const auto cost = CostText();
    if (!cost)
        return;
    Confirm(name, *cost, StoredDate(input_purchaseDate), StoredDate(input_autoRenews));
}
