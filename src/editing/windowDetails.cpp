/*
 * Edits what a subscription keeps beyond its main fields: note, web address, end date, notice
 * period, reminders, and lists of payments and prices. The constructor takes these out of the
 * record into stored_, builds the controls, and has showStored() fill them before the signals are
 * connected. The edits stay in the controls until OK, when btn_ok_Pressed() gathers them into
 * confirmed_ and Run() returns that; Cancel returns nothing. Text and dates the controls cannot
 * reproduce exactly are compared with what was shown, so values left alone go back as they were
 * stored.
 */
#include "windowDetails.h"

#include "DateControl.h"
#include "DatedAmountList.h"
#include "DueMark.h"
#include "Fields.h"
#include "Helpers.h"
#include "ScreenFit.h"
#include "SingleLineValidator.h"
#include "WebAddress.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

QString fromUtf8(std::string_view text)
{
    // Bytes that are not valid UTF-8 do not survive this conversion, so converting the result back
    // need not give the stored text.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

CalendarDate toCalendarDate(QDate date)
{
    return {date.year(), date.month(), date.day()};
}

// Lays a row's controls side by side, the first ones at their own width.
QHBoxLayout* row(std::initializer_list<QWidget*> controls)
{
    // The layout has no parent yet; it gets one when the form takes it as a row.
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* control : controls)
        layout->addWidget(control);
    layout->addStretch();
    return layout;
}

}  // namespace

windowDetails::windowDetails(const SubscriptionRecord& stored, QDate today, MessageSink showMessage, UrlSink openUrl,
                             QWidget* parent)
    : QDialog(parent), stored_(SubscriptionExtras::Of(stored)), showMessage_(std::move(showMessage)),
      openUrl_(std::move(openUrl))
{
    setWindowTitle(tr("Vantrell Subscriptions - Details of %1").arg(fromUtf8(stored.field(Field::Name))));
    setWindowModality(Qt::ApplicationModal);

    label_note = new QLabel(tr("&Notes:"), this);
    input_note = new QPlainTextEdit(this);
    input_note->setTabChangesFocus(false);  // a tab typed into a note belongs to it
    // Ctrl+Tab leaves it, as it leaves any text area that types the Tab.
    for (const bool forward : {true, false}) {
        // The widget context limits the shortcut to when the note itself has the focus. The
        // backward one is written with Key_Backtab because that is the key Qt reports for
        // Shift+Tab.
        auto* leave = new QShortcut(forward ? QKeySequence(Qt::CTRL | Qt::Key_Tab)
                                            : QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                                    input_note, nullptr, nullptr, Qt::WidgetShortcut);
        connect(leave, &QShortcut::activated, this, [this, forward] { focusNextPrevChild(forward); });
    }

    label_url = new QLabel(tr("&Web address:"), this);
    input_url = new QLineEdit(this);
    input_url->setValidator(new SingleLineValidator(this));
    input_url->setPlaceholderText(tr("https://example.com/account"));
    btn_openUrl = new QPushButton(tr("&Open"), this);
    btn_openUrl->setToolTip(tr("Opens an http or https address in the web browser"));

    label_ends = new QLabel(tr("&Ends on:"), this);
    check_ends = new QCheckBox(this);
    input_ends = new DateControl(today, this);

    label_notice = new QLabel(tr("Notice to &cancel:"), this);
    check_notice = new QCheckBox(this);
    input_noticeCount = new QSpinBox(this);
    // The spin box brings any value set on it into this range, so a notice period read from it is
    // at least 1.
    input_noticeCount->setRange(1, NoticePeriod::Longest);
    input_noticeUnit = new QComboBox(this);
    input_noticeUnit->addItems({tr("days"), tr("weeks"), tr("months")});  // in NoticePeriod::Unit's order

    label_reminders = new QLabel(tr("&Reminders:"), this);
    input_reminders = new QComboBox(this);
    // The items must stay in the order of GeneralReminders, NoReminders and OwnLeadTimes, which
    // showStored(), enableChoices() and btn_ok_Pressed() use as indexes.
    input_reminders->addItems({tr("As for every subscription"), tr("Off"), tr("Its own lead times:")});
    input_leadTimes = new QLineEdit(this);
    input_leadTimes->setPlaceholderText(tr("7, 3, 0"));

    // Add starts an entry at today with the subscription's cost, or with zero in the default
    // currency when the stored cost does not read as money. Both values are captured by copy, as
    // the lists call this long after the constructor has returned.
    const auto newEntry = [today, cost = Money::Read(stored.field(Field::Cost))] {
        return DatedAmount{toCalendarDate(today), cost.value_or(Money{0, std::string(Helpers::DefaultCurrency)})};
    };
    // Each list works on its own copy of the entries, so stored_ is untouched until OK reads them
    // back. The member showMessage_ is passed because the parameter has been moved from.
    list_payments = new DatedAmountList(stored_.payments, newEntry, showMessage_, this);
    list_prices = new DatedAmountList(stored_.prices, newEntry, showMessage_, this);

    auto* buttons = new QDialogButtonBox(this);
    // The box's own accepted and rejected signals are not used; the two buttons are connected one
    // by one below, so OK can refuse to close.
    btn_ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    btn_cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    btn_ok->setDefault(true);

    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(label_note, input_note);
    auto* urlRow = new QHBoxLayout;
    urlRow->addWidget(input_url, 1);
    urlRow->addWidget(btn_openUrl);
    form->addRow(label_url, urlRow);
    form->addRow(label_ends, row({check_ends, input_ends}));
    form->addRow(label_notice, row({check_notice, input_noticeCount, input_noticeUnit}));
    auto* remindersRow = new QHBoxLayout;
    remindersRow->addWidget(input_reminders);
    remindersRow->addWidget(input_leadTimes, 1);
    form->addRow(label_reminders, remindersRow);

    // Adding the list to the box's layout makes the box its parent. The title also names the
    // table, which has no label of its own.
    auto group = [this](const QString& title, DatedAmountList* list) {
        auto* box = new QGroupBox(title, this);
        auto* layout = new QVBoxLayout(box);
        layout->addWidget(list);
        list->table->setAccessibleName(title);
        return box;
    };
    auto* lists = new QHBoxLayout;
    lists->addWidget(group(tr("Payments"), list_payments));
    lists->addWidget(group(tr("Prices"), list_prices));

    auto* layout = new QVBoxLayout(this);
    // Spare height is shared two parts to the form, where the note is, and three to the lists.
    layout->addLayout(form, 2);
    layout->addLayout(lists, 3);
    layout->addWidget(buttons);

    // Screen readers announce each input by its label; the check boxes say what they turn on.
    const std::pair<QLabel*, QWidget*> buddies[] = {{label_note, input_note},
                                                    {label_url, input_url},
                                                    {label_ends, check_ends},
                                                    {label_notice, check_notice},
                                                    {label_reminders, input_reminders}};
    for (const auto& [caption, input] : buddies) {
        caption->setBuddy(input);
        // text() returns a copy, so the caption keeps its mnemonic: "Notice to &cancel:" is
        // announced as "Notice to cancel". The buddies are check boxes where the input beside them
        // can be disabled, so the mnemonic has somewhere to go.
        input->setAccessibleName(caption->text().remove(QLatin1Char('&')).chopped(1));
    }
    check_ends->setToolTip(tr("The subscription ends on this day: no payment after it"));
    check_notice->setToolTip(tr("It must be cancelled this long before a renewal"));
    input_noticeCount->setAccessibleName(tr("Notice to cancel, how many"));
    input_noticeUnit->setAccessibleName(tr("Notice to cancel, unit"));
    // Screen readers on Linux name a pop-up by its item, and take its name from a label tied to it.
    auto* unitLabel = new QLabel(input_noticeUnit->accessibleName(), input_noticeUnit->parentWidget());
    unitLabel->setBuddy(input_noticeUnit);
    unitLabel->hide();
    input_ends->setAccessibleName(tr("End date"));
    input_leadTimes->setAccessibleName(tr("Own lead times in days"));

    // Filling the controls before connecting them keeps the slots from running on half-filled
    // ones. The states the slots look after are therefore set directly: the Open button in
    // showStored(), the rest by enableChoices() below.
    showStored();
    connect(input_url, &QLineEdit::textChanged, this,
            [this](const QString& text) { btn_openUrl->setEnabled(WebAddress::Openable(text).has_value()); });
    connect(btn_openUrl, &QPushButton::clicked, this, &windowDetails::openUrl);
    connect(check_ends, &QCheckBox::toggled, this, &windowDetails::enableChoices);
    connect(check_notice, &QCheckBox::toggled, this, &windowDetails::enableChoices);
    connect(input_reminders, &QComboBox::currentIndexChanged, this, &windowDetails::enableChoices);
    connect(btn_ok, &QPushButton::clicked, this, &windowDetails::btn_ok_Pressed);
    connect(btn_cancel, &QPushButton::clicked, this, &QDialog::reject);
    enableChoices();
    input_note->setFocus();
    // Each dimension is the larger of the two: a hint of 700 by 500 gives 700 by 560. If the
    // screen has room for a height of 540, the limit below makes that 700 by 540.
    QSize size = sizeHint().expandedTo(QSize(620, 560));
    // No larger than the screen it opens on holds with a title bar; the note and the lists give way.
    if (const QScreen* screen = ActiveScreen()) {
        const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
        size = size.boundedTo(screen->availableGeometry().size() - QSize(0, titleBar));
    }
    resize(size);
    // The position depends on the size, so this follows the resize.
    CentreOnActiveScreen(*this);
}

void windowDetails::showStored()
{
    input_note->setPlainText(fromUtf8(stored_.note));
    // Read back from the editor instead of taken from stored_, so that noteText() compares like
    // with like and sees just the user's changes. The address below is handled the same way.
    shownNote_ = input_note->toPlainText();
    input_url->setText(fromUtf8(stored_.url));
    shownUrl_ = input_url->text();
    btn_openUrl->setEnabled(WebAddress::Openable(input_url->text()).has_value());

    check_ends->setChecked(stored_.ends.has_value());
    if (stored_.ends) {
        // Years before 100 are dates a file may hold but the control cannot show.
        try {
            input_ends->SetYear(stored_.ends->year);
            input_ends->SetMonth(stored_.ends->month);
            input_ends->SetDay(stored_.ends->day);
        } catch (const std::out_of_range&) {
            // This tells endsDate() that the control does not show the stored date, so its value
            // must not replace that date unless the user changes it.
            endsShown_ = false;
        }
    }

    check_notice->setChecked(stored_.notice.has_value());
    // Without a stored notice the controls suggest 30 days. They are disabled then, and
    // noticePeriod() ignores them until the box is ticked.
    const NoticePeriod notice = stored_.notice.value_or(NoticePeriod{30, NoticePeriod::Unit::Days});
    input_noticeCount->setValue(notice.count);
    input_noticeUnit->setCurrentIndex(static_cast<int>(notice.unit));

    // No value means the subscription follows the general setting, which is different from
    // reminders turned off. IsOff() is asked before leadTimes is dereferenced, since there are
    // lead times to show just in the last case.
    if (!stored_.remind) {
        input_reminders->setCurrentIndex(GeneralReminders);
    } else if (stored_.remind->IsOff()) {
        input_reminders->setCurrentIndex(NoReminders);
    } else {
        input_reminders->setCurrentIndex(OwnLeadTimes);
        input_leadTimes->setText(QString::fromStdString(stored_.remind->leadTimes->Text()));
    }
}

// Works from the current state of the controls alone, so one slot serves all three signals and the
// first call in the constructor. A disabled input keeps its value and has it again when it is
// re-enabled.
void windowDetails::enableChoices()
{
    input_ends->setEnabled(check_ends->isChecked());
    input_noticeCount->setEnabled(check_notice->isChecked());
    input_noticeUnit->setEnabled(check_notice->isChecked());
    input_leadTimes->setEnabled(input_reminders->currentIndex() == OwnLeadTimes);
}

void windowDetails::openUrl()
{
    // The text is checked again here, so what reaches openUrl_ has passed Openable() whatever
    // state the button was in. Without a sink nothing happens.
    if (const auto url = WebAddress::Openable(input_url->text()); url && openUrl_)
        openUrl_(*url);
}

std::optional<SubscriptionExtras> windowDetails::Run()
{
    // The previous answer is dropped first, since moving it out below does not empty the optional.
    confirmed_.reset();
    if (exec() != Accepted)
        return std::nullopt;
    return std::move(confirmed_);
}

std::string windowDetails::noteText() const
{
    // The editor's text is not the stored one byte for byte (a CR alone becomes a line break),
    // so a note is taken from it only once it differs from what was shown.
    const QString typed = input_note->toPlainText();
    // A stored note of "a", CR, "b" is shown on two lines; left alone, it goes back with its CR.
    // Once changed, the note is taken from the editor whole and untrimmed, as blanks can be part
    // of it.
    return typed == shownNote_ ? stored_.note : typed.toStdString();
}

std::string windowDetails::urlText() const
{
    // The field turns a stored tab into a blank, so an address left as shown keeps its bytes.
    const QString typed = input_url->text();
    // Blanks around an edited address are dropped, while those around an unedited one stay.
    return typed == shownUrl_ ? stored_.url : typed.trimmed().toStdString();
}

std::optional<CalendarDate> windowDetails::endsDate() const
{
    if (!check_ends->isChecked())
        return std::nullopt;
    // A stored date in the year 50 cannot be shown, so OK without touching the control gives that
    // date back. As soon as the user changes the control, its date counts.
    if (stored_.ends && !endsShown_ && !input_ends->UserChanged())
        return stored_.ends;
    return toCalendarDate(input_ends->DateValue());
}

std::optional<NoticePeriod> windowDetails::noticePeriod() const
{
    if (!check_notice->isChecked())
        return std::nullopt;
    // The item's index is cast straight to the unit, the reverse of what showStored() does, so the
    // items and the enum must be changed together.
    return NoticePeriod{input_noticeCount->value(), static_cast<NoticePeriod::Unit>(input_noticeUnit->currentIndex())};
}

void windowDetails::btn_ok_Pressed()
{
    // Starting from a copy of the stored values carries over anything this dialog has no input
    // for.
    SubscriptionExtras extras = stored_;
    // The reminders come first because they are the one part that can be refused here; returning
    // at that point leaves confirmed_ empty and the dialog open. Lead times are read just when
    // they are the chosen option, so text left in the disabled field cannot block OK.
    switch (input_reminders->currentIndex()) {
    case GeneralReminders: extras.remind.reset(); break;
    case NoReminders: extras.remind = OwnReminders::Off(); break;
    default: {
        const QString typed = input_leadTimes->text();
        const std::optional<LeadTimes> leadTimes = LeadTimes::Read(typed.toStdString());
        if (!leadTimes) {
            // The typed text is cut to 80 characters to keep the message short. Both values go to
            // one arg() call, which replaces the markers in a single pass, so a "%2" typed by the
            // user is shown as typed.
            if (showMessage_)
                showMessage_(tr("\"%1\" is not a list of lead times. Type whole numbers of days from 0 to %2, "
                                "separated by commas, such as 7, 3, 0.")
                                 .arg(typed.left(80), QString::number(DueMark::MostDueSoonDays)));
            input_leadTimes->setFocus();
            return;
        }
        extras.remind = OwnReminders{*leadTimes};
    }
    }
    extras.note = noteText();
    extras.url = urlText();
    extras.ends = endsDate();
    extras.notice = noticePeriod();
    extras.payments = list_payments->Entries();
    extras.prices = list_prices->Entries();
    // Run() reads this as soon as accept() ends its exec(), so it has to be set first.
    confirmed_ = std::move(extras);
    accept();
}
