/*
 * Builds the window that adding and editing a subscription share, and turns its inputs into a
 * record. The constructor places the inputs by fixed rectangles but leaves the confirm button
 * unconnected: a derived dialog connects it, checks the name and cost, and calls Confirm. Confirm
 * stores the record and accepts, which ends the exec() inside Run, and Run hands the record out.
 * The billing cycle pop-up keeps "Other…" as its last entry, and the code that selects or adds a
 * cycle finds it by that position.
 */
#include "SubscriptionDialog.h"

#include "AnchorLayout.h"
#include "DateControl.h"
#include "BillingCycle.h"
#include "Fields.h"
#include "FittedFont.h"
#include "Helpers.h"
#include "SingleLineValidator.h"

#include <QComboBox>
#include <QCompleter>
#include <QDate>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {

// The constructor's rectangles are measured in this frame, which is also the window's fixed size:
// a field at x 142 with width 212 ends at 354 and leaves 20 free at the right.
constexpr QSize DesignSize(374, 476);
constexpr Qt::Edges TopLeft = Qt::LeftEdge | Qt::TopEdge;

QString word(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

const QStringList& SubscriptionDialog::TypeItems()
{
    // The chosen text itself goes into the record, so rewording an item here leaves older records
    // with a word the list lacks, and a translated item would be stored translated.
    static const QStringList items{word(DataWord::Choose), "Application Service", "Bill", "Shopping",
                                   "Software Service", "Streaming", "Updates Service"};
    return items;
}

const QStringList& SubscriptionDialog::BillingCycleItems()
{
    // The lambda runs once, on the first call. The Choose word goes first, at the index 0 that
    // cycleBeforeOther_ starts with.
    static const QStringList items = [] {
        QStringList all{word(DataWord::Choose)};
        for (const std::string_view cycle : BillingCycle::Words())
            all << word(cycle);
        return all;
    }();
    return items;
}

const QStringList& SubscriptionDialog::ExpiresItems()
{
    static const QStringList items{word(DataWord::Choose), word(DataWord::No), word(DataWord::Yes)};
    return items;
}

const QStringList& SubscriptionDialog::PlatformItems()
{
    static const QStringList items{"",        "Amazon", "Apple",   "BritBox",    "Browser", "Disney+",
                                   "ESPN",    "Google", "HBO Max", "Hulu",       "Microsoft", "MLB",
                                   "Peacock TV", "Roku", "WNBA",   "Youtube",    "Youtube Music", "Youtube TV"};
    return items;
}

const QStringList& SubscriptionDialog::PaymentGatewayItems()
{
    static const QStringList items{"", "Amazon", "Apple", "Bank Account", "Browser", "Credit Card",
                                   "Google", "Paypal", "Samsung"};
    return items;
}

SubscriptionDialog::SubscriptionDialog(QDate today, MessageSink showMessage, const QString& title,
                                       const QString& confirmCaption, QWidget* parent)
    : QDialog(parent), showMessage_(std::move(showMessage))
{
    setWindowTitle(title);
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(DesignSize);
    auto* layout = new AnchorLayout(this, DesignSize);
    // One validator serves the line edits and the editable boxes made here, since it keeps no
    // state. setValidator does not take ownership, so the dialog, as its parent, deletes it.
    auto* validator = new SingleLineValidator(this);

    auto label = [&](const QString& caption, QRect geometry) {
        auto* created = new QLabel(caption, this);
        layout->addWidget(created, geometry, TopLeft);
        return created;
    };
    auto lineEdit = [&](const QString& text, QRect geometry) {
        auto* created = new QLineEdit(text, this);
        created->setValidator(validator);
        layout->addWidget(created, geometry, TopLeft);
        return created;
    };
    auto popUp = [&](const QStringList& items, QRect geometry) {
        auto* created = new QComboBox(this);
        created->addItems(items);
        layout->addWidget(created, geometry, TopLeft);
        return created;
    };
    auto comboBox = [&](const QStringList& items, QRect geometry) {
        QComboBox* created = popUp(items, geometry);
        // The box must be made editable first: until then completer() and lineEdit() give null.
        // NoInsert keeps typed text out of the list, though currentText still returns it for the
        // record.
        created->setEditable(true);
        created->setInsertPolicy(QComboBox::NoInsert);
        created->completer()->setCompletionMode(QCompleter::InlineCompletion);
        created->completer()->setCaseSensitivity(Qt::CaseInsensitive);
        created->lineEdit()->setValidator(validator);
        return created;
    };
    auto button = [&](const QString& caption, QRect geometry) {
        auto* created = new QPushButton(caption, this);
        QFont buttonFont = created->font();
        buttonFont.setPixelSize(16);
        created->setFont(buttonFont);
        layout->addWidget(created, geometry, TopLeft);
        return created;
    };
    auto dateControl = [&](QRect geometry) {
        auto* created = new DateControl(today, this);
        layout->addWidget(created, geometry, TopLeft);
        return created;
    };

    label_name = label(tr("Name:"), {20, 31, 41, 20});
    input_name = lineEdit(QString(), {142, 31, 212, 22});
    btn_cancel = button(tr("Cancel"), {35, 407, 140, 38});
    label_type = label(tr("Type:"), {20, 73, 41, 20});
    input_type = popUp(TypeItems(), {142, 73, 212, 20});
    label_platform = label(tr("Platform:"), {20, 113, 61, 20});
    label_paymentGateway = label(tr("Payment Gateway:"), {20, 153, 117, 20});
    label_cost = label(tr("Cost:"), {20, 195, 41, 20});
    input_cost = lineEdit(QStringLiteral("$"), {142, 193, 212, 22});
    label_billingCycle = label(tr("Billing Cycle:"), {20, 235, 110, 20});
    input_billingCycle = popUp(BillingCycleItems(), {142, 235, 212, 20});
    // Added to this pop-up only, not to BillingCycleItems, and last: cycleChosen and
    // SelectCycleWord take the entry at count() - 1 to be this one.
    input_billingCycle->addItem(tr("Other…"));
    label_purchaseDate = label(tr("Last Payment Date:"), {20, 277, 110, 20});
    label_autoRenews = label(tr("Auto Renews:"), {20, 319, 110, 20});
    label_expires = label(tr("Expires:"), {20, 359, 56, 20});
    btn_confirm = button(confirmCaption, {198, 407, 140, 38});
    input_purchaseDate = dateControl({142, 277, 212, 23});
    input_expires = popUp(ExpiresItems(), {142, 354, 212, 22});
    input_autoRenews = dateControl({142, 319, 212, 23});
    input_platform = comboBox(PlatformItems(), {142, 113, 212, 22});
    input_paymentGateway = comboBox(PaymentGatewayItems(), {142, 153, 212, 22});

    // Screen readers announce each input by its label.
    const std::pair<QLabel*, QWidget*> buddies[] = {
        {label_name, input_name},           {label_type, input_type},
        {label_platform, input_platform},   {label_paymentGateway, input_paymentGateway},
        {label_cost, input_cost},           {label_billingCycle, input_billingCycle},
        {label_purchaseDate, input_purchaseDate}, {label_autoRenews, input_autoRenews},
        {label_expires, input_expires}};
    for (const auto& [caption, input] : buddies) {
        caption->setBuddy(input);
        // Drops the colon, so "Name:" is announced as "Name"; a translated caption must end in one
        // such character too.
        input->setAccessibleName(caption->text().chopped(1));
    }

    const QList<QWidget*> tabOrder{input_name,         input_type,    input_cost,       input_billingCycle,
                                   btn_confirm,        btn_cancel,    input_purchaseDate, input_expires,
                                   input_autoRenews,   input_platform, input_paymentGateway};
    // Each call links a widget to the one after it, so the eleven widgets take ten calls, made
    // from the front.
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder.at(i - 1), tabOrder.at(i));

    layout->activate();  // the labels' design widths, which their captions must fit
    FitCaptionsTogether({label_name, label_type, label_platform, label_paymentGateway, label_cost, label_billingCycle,
                         label_purchaseDate, label_autoRenews, label_expires},
                        0);

    btn_confirm->setDefault(true);
    connect(btn_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Connected once the pop-up is filled, so building it runs no slot; index 0 is then current
    // and cycleBeforeOther_ already holds 0.
    connect(input_billingCycle, &QComboBox::currentIndexChanged, this, &SubscriptionDialog::cycleChosen);
    input_name->setFocus();

    // Centred on the screen, not over the parent; the move also keeps QDialog from
    // placing it over the parent when shown.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

std::optional<SubscriptionRecord> SubscriptionDialog::Run()
{
    // Clears the record of an earlier run, so that a cancelled one cannot leave it behind.
    confirmed_.reset();
    if (exec() != Accepted)
        return std::nullopt;
    return std::move(confirmed_);
}

void SubscriptionDialog::SetCycleQuestion(CycleQuestion askCycle)
{
    askCycle_ = std::move(askCycle);
}

void SubscriptionDialog::SelectCycleWord(const QString& word)
{
    // With 7 entries other is 6: a new word goes in at 6, pushes "Other…" to 7 and is selected.
    // The test for index == other covers a word that reads the same as "Other…": it gets an entry
    // of its own instead of opening the question.
    const int other = input_billingCycle->count() - 1;
    int index = input_billingCycle->findText(word, Qt::MatchExactly);
    if (index < 0 || index == other) {
        index = other;
        input_billingCycle->insertItem(index, word);
    }
    // When this changes the index, cycleChosen runs; it sees the word before the last entry and
    // notes it as the choice to return to.
    input_billingCycle->setCurrentIndex(index);
}

// Runs a second time from within itself: putting the previous index back emits the signal again,
// and that inner call takes the first branch and stores the same index.
void SubscriptionDialog::cycleChosen(int index)
{
    if (index != input_billingCycle->count() - 1) {
        cycleBeforeOther_ = index;
        return;
    }
    // The previous choice stands while the question is open and after a cancel; "Other…"
    // itself is never a record's cycle.
    input_billingCycle->setCurrentIndex(cycleBeforeOther_);
    if (const std::optional<BillingCycle::Counted> cycle = askCycle_ ? askCycle_() : std::nullopt)
        SelectCycleWord(QString::fromStdString(BillingCycle::WordFor(*cycle)));
}

QString SubscriptionDialog::TrimmedName() const
{
    return input_name->text().trimmed();
}

QString SubscriptionDialog::Trimmed(const QComboBox* input)
{
    // For an editable box currentText is what was typed, whether or not the list has it.
    return input->currentText().trimmed();
}

std::string SubscriptionDialog::StoredDate(const DateControl* control)
{
    const QDate date = control->DateValue();
    return Helpers::FormatDate({date.year(), date.month(), date.day()});
}

std::optional<std::string> SubscriptionDialog::CostText()
{
    auto cost = Helpers::FormatCost(input_cost->text().toStdString());
    // The focus moves once the message has returned, so the user can correct the amount at once;
    // the callers keep the dialog open on an empty result.
    if (!cost) {
        ShowMessage(tr("Enter the cost as an amount, for example 9.99 or 1,249.99."));
        input_cost->setFocus();
    }
    return cost;
}

void SubscriptionDialog::ShowMessage(const QString& text) const
{
    if (showMessage_)
        showMessage_(text);
}

// Checks nothing itself, so the caller must have settled the four values it passes. The other five
// fields are read from the pop-ups here, and a Choose word left standing is stored like any other
// item.
void SubscriptionDialog::Confirm(const QString& name, const std::string& cost, const std::string& lastPayment,
                                 const std::string& autoRenews)
{
    SubscriptionRecord record;
    record.setField(Field::Name, name.toStdString());
    record.setField(Field::Type, Trimmed(input_type).toStdString());
    record.setField(Field::Platform, Trimmed(input_platform).toStdString());
    record.setField(Field::PaymentGateway, Trimmed(input_paymentGateway).toStdString());
    record.setField(Field::Cost, cost);
    record.setField(Field::BillingCycle, Trimmed(input_billingCycle).toStdString());
    record.setField(Field::LastPaymentDate, lastPayment);
    record.setField(Field::AutoRenews, autoRenews);
    record.setField(Field::Expires, Trimmed(input_expires).toStdString());
    confirmed_ = std::move(record);
    accept();
}
