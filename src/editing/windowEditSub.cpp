#include "windowEditSub.h"

#include "DateControl.h"
#include "Helpers.h"
#include "windowMain.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <stdexcept>

namespace {

// Selects the item with this text, adding it first when the pop-up lacks it, so a stored
// value the dialog does not offer survives an edit of another field.
void selectItem(QComboBox* popUp, const QString& text)
{
    int index = popUp->findText(text, Qt::MatchExactly);
    if (index < 0) {
        popUp->addItem(text);
        index = popUp->count() - 1;
    }
    popUp->setCurrentIndex(index);
}

}  // namespace

windowEditSub::windowEditSub(windowMain& callBack)
    : SubscriptionDialog(callBack, tr("Vantrell Subscriptions - Edit Subscription"), tr("Edit")), btn_Edit(btn_confirm)
{
    connect(btn_Edit, &QPushButton::clicked, this, &windowEditSub::btn_Edit_Pressed);
    Event_Opening();
}

void windowEditSub::Event_Opening()
{
    input_name->setText(callBack.Edit_Name);
    selectItem(input_type, callBack.Edit_Type);
    input_platform->setEditText(callBack.Edit_Platform);
    input_paymentGateway->setEditText(callBack.Edit_PaymentGateway);
    input_cost->setText(callBack.Edit_Cost);
    selectItem(input_billingCycle, callBack.Edit_BillingCycle);
    showDate(input_purchaseDate, callBack.Edit_LastPaymentDate, purchaseDateReadable_);
    showDate(input_autoRenews, callBack.Edit_AutoRenews, autoRenewsReadable_);
    selectItem(input_expires, callBack.Edit_Expires);
}

void windowEditSub::showDate(DateControl* control, const QString& text, bool& readable)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    bool monthRead = false, dayRead = false, yearRead = false;
    const int month = parts.value(0).trimmed().toInt(&monthRead);
    const int day = parts.value(1).trimmed().toInt(&dayRead);
    const int year = parts.value(2).trimmed().toInt(&yearRead);
    readable = parts.size() == 3 && monthRead && dayRead && yearRead;
    if (!readable)
        return;
    try {
        control->SetMonth(month);
        control->SetDay(day);
        control->SetYear(year);
        readable = control->DateValue() == QDate(year, month, day);
    } catch (const std::out_of_range&) {
        readable = false;
    }
}

QString windowEditSub::dateText(const DateControl* control, const QString& stored, bool readable) const
{
    if (!readable && !control->UserChanged())
        return stored;
    return QString::fromStdString(DateText(control));
}

void windowEditSub::btn_Edit_Pressed()
{
    const QString name = TrimmedName();
    if (name.isEmpty()) {
        callBack.prompts().Message(tr("Please enter service name."));
        return;
    }
    callBack.Edit_Name = name;
    callBack.Edit_Type = Trimmed(input_type);
    callBack.Edit_Platform = Trimmed(input_platform);
    callBack.Edit_PaymentGateway = Trimmed(input_paymentGateway);
    // A cost left as it was keeps its text, whatever form it was stored in.
    if (input_cost->text() != callBack.Edit_Cost)
        callBack.Edit_Cost = QString::fromStdString(Helpers::FormatCost(input_cost->text().toStdString()));
    callBack.Edit_BillingCycle = Trimmed(input_billingCycle);
    callBack.Edit_LastPaymentDate = dateText(input_purchaseDate, callBack.Edit_LastPaymentDate, purchaseDateReadable_);
    callBack.Edit_AutoRenews = dateText(input_autoRenews, callBack.Edit_AutoRenews, autoRenewsReadable_);
    callBack.Edit_Expires = Trimmed(input_expires);
    accept();
}
