/*
 * Opens the shared dialog filled from a stored record, and falls back on the stored text where an
 * input cannot stand for it. Event_Opening shows the texts kept in stored_ and notes for each date
 * whether its control could take it. On confirming, btn_Edit_Pressed uses those notes to choose
 * between stored text and control before it calls Confirm.
 */
#include "windowEditSub.h"

#include "DateControl.h"
#include "DateText.h"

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

windowEditSub::windowEditSub(const SubscriptionRecord& stored, QDate today, MessageSink showMessage, QWidget* parent)
    : SubscriptionDialog(today, std::move(showMessage), tr("Vantrell Subscriptions - Edit Subscription"), tr("Edit"),
                         parent),
      btn_Edit(btn_confirm)
{
    for (std::size_t key = 0; key < stored_.size(); ++key) {
        const std::string_view text = stored.field(key);
        stored_[key] = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    connect(btn_Edit, &QPushButton::clicked, this, &windowEditSub::btn_Edit_Pressed);
    Event_Opening();
}

void windowEditSub::Event_Opening()
{
    input_name->setText(stored_[Field::Name]);
    selectItem(input_type, stored_[Field::Type]);
    // An editable box takes any text, so nothing has to be added to its list, unlike the type and
    // expires pop-ups.
    input_platform->setEditText(stored_[Field::Platform]);
    input_paymentGateway->setEditText(stored_[Field::PaymentGateway]);
    input_cost->setText(stored_[Field::Cost]);
    // selectItem would not do here: it adds a missing word at the end, behind "Other…".
    SelectCycleWord(stored_[Field::BillingCycle]);
    showDate(input_purchaseDate, stored_[Field::LastPaymentDate], purchaseDateReadable_);
    showDate(input_autoRenews, stored_[Field::AutoRenews], autoRenewsReadable_);
    selectItem(input_expires, stored_[Field::Expires]);
}

void windowEditSub::showDate(DateControl* control, const QString& text, bool& readable)
{
    const auto stored = DateText::ReadStored(text.toStdString(), false);
    readable = stored.has_value();
    if (!readable)
        return;
    const CalendarDate date = stored->date;
    try {
        control->SetMonth(date.month);
        control->SetDay(date.day);
        control->SetYear(date.year);
        // Read back, because a control that settled on another date without throwing would
        // otherwise have that date saved in place of the stored text.
        readable = control->DateValue() == QDate(date.year, date.month, date.day);
    } catch (const std::out_of_range&) {
        readable = false;
    }
}

QString windowEditSub::dateText(const DateControl* control, const QString& stored, bool readable) const
{
    // An unreadable date leaves the control at a date the record never held, so its text is
    // returned until the user changes the control. A readable one is written anew in the stored
    // form even when untouched.
    if (!readable && !control->UserChanged())
        return stored;
    return QString::fromStdString(StoredDate(control));
}

void windowEditSub::btn_Edit_Pressed()
{
    const QString name = TrimmedName();
    if (name.isEmpty()) {
        ShowMessage(tr("Please enter service name."));
        return;
    }
    // A cost left as it was keeps its text, whatever form it was stored in: the user did
    // not touch it, so it is neither refused nor rewritten.
    const QString& storedCost = stored_[Field::Cost];
    const auto cost = input_cost->text() == storedCost ? std::optional(storedCost.toStdString()) : CostText();
    // CostText has already told the user, so the dialog just stays open.
    if (!cost)
        return;
    Confirm(name, *cost,
            dateText(input_purchaseDate, stored_[Field::LastPaymentDate], purchaseDateReadable_).toStdString(),
            dateText(input_autoRenews, stored_[Field::AutoRenews], autoRenewsReadable_).toStdString());
}
