/*
 * Builds the nine-input subscription window from a fixed pixel design, scaled to the user's font
 * and screen, and turns what was entered into a SubscriptionRecord. The constructor first settles
 * how many pixels taller the lines are, then places each control through grown() with that one
 * figure. Run() blocks in exec() until the dialog is cancelled or Confirm() leaves a record in
 * confirmed_ and accepts. The billing cycle pop-up keeps "Other…" as its last item, and both
 * cycleChosen() and SelectCycleWord() find it by that position.
 */
#include "SubscriptionDialog.h"

#include "AnchorLayout.h"
#include "DateControl.h"
#include "BillingCycle.h"
#include "Fields.h"
#include "FittedFont.h"
#include "ScreenFit.h"
#include "Helpers.h"
#include "SingleLineValidator.h"

#include <QComboBox>
#include <QCompleter>
#include <QDate>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace {

// The rectangles in the constructor are in the coordinates of this size; with no extra line height
// the dialog has exactly this size.
constexpr QSize DesignSize(374, 476);
constexpr Qt::Edges TopLeft = Qt::LeftEdge | Qt::TopEdge;
// The dialog is drawn for lines 14 pixels high (the 9-point system face at 96 dpi), its rows
// 40 pixels apart.
constexpr int DesignLineSpacing = 14;
constexpr int DesignRowPitch = 40;
// The font is not shrunk below this, even where its lines are still taller than the dialog allows.
constexpr int SmallestPixelSize = 8;

// A box of the design in a dialog grown for lines `extra` pixels taller. Across, everything
// grows with the text; down, each box grows by the extra and the rows move apart by as much,
// which keeps the design's gaps and the dialog no taller than its rows need.
QRect grown(QRect design, int extra)
{
    // For lines of 21 pixels `extra` is 7: across is 21/14 = 1.5 and down is 47/40 = 1.175, so the
    // box (142, 31, 212, 22) becomes (213, 36, 318, 29). The casts matter, as integer division
    // would give 1 for both.
    const double across = double(DesignLineSpacing + extra) / DesignLineSpacing;
    const double down = double(DesignRowPitch + extra) / DesignRowPitch;
    return {qRound(design.x() * across), qRound(design.y() * down), qRound(design.width() * across),
            design.height() + extra};
}

QSize grownSize(int extra)
{
    // The far corner moves as the boxes do: across with the text, down with the rows.
    const QRect corner = grown(QRect(QPoint(DesignSize.width(), DesignSize.height()), QSize(0, 0)), extra);
    // With `extra` 7 the 374 by 476 design becomes 561 by 559.
    return {corner.x(), corner.y()};
}


QString word(std::string_view text)
{
    // The length goes along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// The list is built on the first call and kept, so the reference stays valid for later callers.
// Its first entry is what the pop-up selects when filled, so a new dialog starts at
// DataWord::Choose.
const QStringList& SubscriptionDialog::TypeItems()
{
    static const QStringList items{word(DataWord::Choose), "Application Service", "Bill", "Shopping",
                                   "Software Service", "Streaming", "Updates Service"};
    return items;
}

const QStringList& SubscriptionDialog::BillingCycleItems()
{
    // The lambda runs once, on the first call. "Other…" is not in this list: it asks a question
    // instead of naming a cycle, and the constructor appends it to the pop-up.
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

// These are suggestions: the platform input is editable, so a record can hold a platform that is
// not listed.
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
    // This comes before any control is made or placed: it may shrink the dialog's font, which the
    // children inherit, and each rectangle below is grown by its result.
    const int extra = fitLineHeight();
    setFixedSize(grownSize(extra));
    // The layout is given the dialog's size, so the size has to be fixed by now.
    auto* layout = new AnchorLayout(this, size());
    auto* validator = new SingleLineValidator(this);

    // This helper and the ones after it take a rectangle of the design and grow it themselves, so
    // callers pass unscaled numbers. What they create is a child of the dialog and is deleted with
    // it.
    auto label = [&](const QString& caption, QRect geometry) {
        auto* created = new QLabel(caption, this);
        layout->addWidget(created, grown(geometry, extra), TopLeft);
        return created;
    };
    auto lineEdit = [&](const QString& text, QRect geometry) {
        auto* created = new QLineEdit(text, this);
        created->setValidator(validator);
        layout->addWidget(created, grown(geometry, extra), TopLeft);
        return created;
    };
    auto popUp = [&](const QStringList& items, QRect geometry) {
        auto* created = new QComboBox(this);
        created->addItems(items);
        layout->addWidget(created, grown(geometry, extra), TopLeft);
        return created;
    };
    auto comboBox = [&](const QStringList& items, QRect geometry) {
        QComboBox* created = popUp(items, geometry);
        // This has to come first: completer() and lineEdit() are null while a combo box is not
        // editable.
        created->setEditable(true);
        // Text confirmed with Enter stays in the field without being added to the list.
        created->setInsertPolicy(QComboBox::NoInsert);
        created->completer()->setCompletionMode(QCompleter::InlineCompletion);
        created->completer()->setCaseSensitivity(Qt::CaseInsensitive);
        created->lineEdit()->setValidator(validator);
        return created;
    };
    auto button = [&](const QString& caption, QRect geometry) {
        auto* created = new QPushButton(caption, this);
        QFont buttonFont = created->font();
        // A size set on the button itself does not follow the dialog's font, so the captions stay
        // at 16 pixels when fitLineHeight() shrinks that font.
        buttonFont.setPixelSize(16);
        created->setFont(buttonFont);
        layout->addWidget(created, grown(geometry, extra), TopLeft);
        return created;
    };
    auto dateControl = [&](QRect geometry) {
        auto* created = new DateControl(today, this);
        layout->addWidget(created, grown(geometry, extra), TopLeft);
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
    // This must stay the last item, since cycleChosen() and SelectCycleWord() take the item at
    // count() - 1 for the question.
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
        // The last character is dropped because the captions end in a colon: "Name:" is announced
        // as "Name". A caption without one would lose a letter.
        input->setAccessibleName(caption->text().chopped(1));
    }
    // What is typed into a combo box goes to its own text field, which a screen reader meets too.
    for (QComboBox* typedInto : {input_platform, input_paymentGateway})
        typedInto->lineEdit()->setAccessibleName(typedInto->accessibleName());

    const QList<QWidget*> tabOrder{input_name,         input_type,    input_cost,       input_billingCycle,
                                   btn_confirm,        btn_cancel,    input_purchaseDate, input_expires,
                                   input_autoRenews,   input_platform, input_paymentGateway};
    // Each call puts a widget right after its predecessor, so the pairs are linked from front to
    // back to form one chain.
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder.at(i - 1), tabOrder.at(i));

    layout->activate();  // the labels' widths, which their captions must fit
    FitCaptionsTogether({label_name, label_type, label_platform, label_paymentGateway, label_cost, label_billingCycle,
                         label_purchaseDate, label_autoRenews, label_expires},
                        0);

    btn_confirm->setDefault(true);
    connect(btn_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Connected once the pop-up is filled, so filling it does not reach cycleChosen(). The item
    // selected by then is the first, which is what cycleBeforeOther_ starts at.
    connect(input_billingCycle, &QComboBox::currentIndexChanged, this, &SubscriptionDialog::cycleChosen);
    input_name->setFocus();

    // Centred on the screen the user works on, not over the parent; the move also keeps
    // QDialog from placing it over the parent when shown.
    CentreOnActiveScreen(*this);
}

int SubscriptionDialog::fitLineHeight()
{
    // Lines of 21 pixels want 7 more; lines of 12 want none, as the dialog does not shrink below
    // its design.
    const int wanted = std::max(0, fontMetrics().lineSpacing() - DesignLineSpacing);
    const QScreen* screen = ActiveScreen();
    if (!screen)
        return wanted;
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    // The available area leaves out task bars but has to hold the title bar too, which the
    // dialog's own size does not include.
    const QSize room = screen->availableGeometry().size() - QSize(0, titleBar);
    int extra = wanted;
    // expandedTo() takes the larger of each dimension, so it differs from the room as soon as the
    // dialog is too wide or too tall. With 500 pixels of height, 3 extra pixels need 512 and 2
    // need 500, so the loop stops at 2. At 0 it stops whatever the room is.
    while (extra > 0 && room.expandedTo(grownSize(extra)) != room)
        --extra;
    if (extra == wanted)
        return extra;
    // A screen too small for the dialog the font asks for gets one with a smaller font.
    QFont smaller = font();
    // QFontInfo gives the size in pixels even for a font set in points, for which
    // QFont::pixelSize() is -1.
    int pixels = QFontInfo(smaller).pixelSize();
    // With 2 extra pixels, for instance, the font shrinks a pixel at a time until its lines are at
    // most 16 high.
    while (pixels > SmallestPixelSize && QFontMetrics(smaller).lineSpacing() > DesignLineSpacing + extra)
        smaller.setPixelSize(--pixels);
    setFont(smaller);
    return extra;
}

std::optional<SubscriptionRecord> SubscriptionDialog::Run()
{
    // Moving the record out below leaves the optional holding a moved-from value, so a second
    // Run() has to empty it first.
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
    // With seven items "Other…" is at 6. A new word is inserted at 6, which pushes "Other…" to 7
    // and keeps it last; the same word chosen again is found and reused. A word that reads like
    // the "Other…" item itself gets its own entry, because selecting that item would ask the
    // question.
    const int other = input_billingCycle->count() - 1;
    int index = input_billingCycle->findText(word, Qt::MatchExactly);
    if (index < 0 || index == other) {
        index = other;
        input_billingCycle->insertItem(index, word);
    }
    // When this changes the selection, cycleChosen() runs and remembers the word as the choice to
    // go back to.
    input_billingCycle->setCurrentIndex(index);
}

void SubscriptionDialog::cycleChosen(int index)
{
    // The count is taken afresh on each call because SelectCycleWord() may have added items.
    if (index != input_billingCycle->count() - 1) {
        cycleBeforeOther_ = index;
        return;
    }
    // The previous choice stands while the question is open and after a cancel; "Other…"
    // itself is never a record's cycle.
    input_billingCycle->setCurrentIndex(cycleBeforeOther_);
    // Setting the previous index above has already run this slot again through its first branch.
    // With no question set, or no answer given, the previous choice simply stays.
    if (const std::optional<BillingCycle::Counted> cycle = askCycle_ ? askCycle_() : std::nullopt)
        SelectCycleWord(QString::fromStdString(BillingCycle::WordFor(*cycle)));
}

QString SubscriptionDialog::TrimmedName() const
{
    return input_name->text().trimmed();
}

QString SubscriptionDialog::Trimmed(const QComboBox* input)
{
    // This is the typed text for an editable combo box and the selected item's text for the
    // others.
    return input->currentText().trimmed();
}

std::string SubscriptionDialog::StoredDate(const DateControl* control)
{
    const QDate date = control->DateValue();
    return Helpers::FormatDate({date.year(), date.month(), date.day()});
}

std::optional<std::string> SubscriptionDialog::CostText()
{
    // The caller must stop when this gives nothing. The message comes before the focus, so the
    // user is back in the cost field once the message is closed.
    auto cost = Helpers::FormatCost(input_cost->text().toStdString());
    if (!cost) {
        ShowMessage(tr("Enter the cost as an amount, for example 9.99 or 1,249.99."));
        input_cost->setFocus();
    }
    return cost;
}

void SubscriptionDialog::ShowMessage(const QString& text) const
{
    // Calling an empty std::function throws, so without a sink the message is dropped.
    if (showMessage_)
        showMessage_(text);
}

// The values are stored as they stand, without a check or a message, so whatever a dialog wants to
// refuse must be refused before this call.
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
    // The record must be in place before accept(), which ends the exec() that Run() is waiting in.
    confirmed_ = std::move(record);
    accept();
}
