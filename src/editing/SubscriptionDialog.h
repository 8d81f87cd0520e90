#pragma once

#include "BillingCycle.h"
#include "MessageSink.h"
#include "SubscriptionRecord.h"

#include <QDate>
#include <QDialog>

#include <functional>
#include <optional>
#include <string>

class DateControl;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Asks for a billing cycle the pop-up does not offer; nothing when the user cancels.
using CycleQuestion = std::function<std::optional<BillingCycle::Counted>()>;

// The window the add and edit dialogs share: nine inputs with their labels and the two
// buttons. Each dialog says what its confirm button does.
class SubscriptionDialog : public QDialog {
    Q_OBJECT
public:
    static const QStringList& TypeItems();
    static const QStringList& BillingCycleItems();
    static const QStringList& ExpiresItems();
    static const QStringList& PlatformItems();
    static const QStringList& PaymentGatewayItems();

    // Shows the dialog modally: the record it was confirmed with (keys 0 to 8), or nothing
    // when it was cancelled.
    std::optional<SubscriptionRecord> Run();

    // The question "Other…" in the billing cycle pop-up asks; without one it changes nothing.
    void SetCycleQuestion(CycleQuestion askCycle);

    QLabel* label_name;
    QLineEdit* input_name;
    QPushButton* btn_cancel;
    QLabel* label_type;
    QComboBox* input_type;
    QLabel* label_platform;
    QLabel* label_paymentGateway;
    QLabel* label_cost;
    QLineEdit* input_cost;
    QLabel* label_billingCycle;
    QComboBox* input_billingCycle;
    QLabel* label_purchaseDate;
    QLabel* label_autoRenews;
    QLabel* label_expires;
    QPushButton* btn_confirm;
    DateControl* input_purchaseDate;
    QComboBox* input_expires;
    DateControl* input_autoRenews;
    QComboBox* input_platform;
    QComboBox* input_paymentGateway;

protected:
    // `today` is the date both date controls start at.
    SubscriptionDialog(QDate today, MessageSink showMessage, const QString& title, const QString& confirmCaption,
                       QWidget* parent);

    // The texts of the inputs, trimmed, as the record stores them.
    QString TrimmedName() const;
    static QString Trimmed(const QComboBox* input);
    // The control's date as the record stores it, "MM/dd/yyyy".
    static std::string StoredDate(const DateControl* control);
    // The typed cost as the record stores it, "$1249.99"; nothing, once the user has been
    // told, when it is not an amount.
    std::optional<std::string> CostText();

    void ShowMessage(const QString& text) const;
    // Selects the billing cycle word, adding it before "Other…" when the pop-up lacks it.
    void SelectCycleWord(const QString& word);
    // Ends the dialog with Run()'s answer: the record of the inputs, with the name, cost and
    // dates each dialog settles in its own way.
    void Confirm(const QString& name, const std::string& cost, const std::string& lastPayment,
                 const std::string& autoRenews);

private:
    // The pixels by which the font's lines outgrow the design's, and so what the dialog grows by;
    // where its screen cannot hold the dialog grown that far, as many as it can, with the
    // dialog's font made that small.
    int fitLineHeight();
    void cycleChosen(int index);

    MessageSink showMessage_;
    CycleQuestion askCycle_;
    int cycleBeforeOther_ = 0;
    std::optional<SubscriptionRecord> confirmed_;
};
