#pragma once

#include "MessageSink.h"
#include "SubscriptionExtras.h"

#include <QDate>
#include <QDialog>

#include <functional>
#include <optional>

class DateControl;
class DatedAmountList;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QUrl;

// What a subscription carries beyond its nine fields: its note, web address, end date, notice
// to cancel, own reminders, payments and prices. Filled from the stored record, Run() gives
// the extras to write back, or nothing when cancelled; the record itself is left alone.
class windowDetails : public QDialog {
    Q_OBJECT
public:
    // Hands an address to the browser; tests record it instead.
    using UrlSink = std::function<void(const QUrl& url)>;

    // Reminders' choices, in the order of its pop-up.
    enum ReminderChoice { GeneralReminders, NoReminders, OwnLeadTimes };

    // `today` is where a new end date, payment or price starts.
    windowDetails(const SubscriptionRecord& stored, QDate today, MessageSink showMessage, UrlSink openUrl,
                  QWidget* parent = nullptr);

    std::optional<SubscriptionExtras> Run();

    QLabel* label_note;
    QPlainTextEdit* input_note;
    QLabel* label_url;
    QLineEdit* input_url;
    QPushButton* btn_openUrl;
    QLabel* label_ends;
    QCheckBox* check_ends;
    DateControl* input_ends;
    QLabel* label_notice;
    QCheckBox* check_notice;
    QSpinBox* input_noticeCount;
    QComboBox* input_noticeUnit;
    QLabel* label_reminders;
    QComboBox* input_reminders;
    QLineEdit* input_leadTimes;
    DatedAmountList* list_payments;
    DatedAmountList* list_prices;
    QPushButton* btn_ok;
    QPushButton* btn_cancel;

private:
    void showStored();
    void btn_ok_Pressed();
    void openUrl();
    // Each control enabled only while its check box or choice asks for it.
    void enableChoices();
    // The note and the address as typed; each as stored while the user has not changed it.
    std::string noteText() const;
    std::string urlText() const;
    std::optional<CalendarDate> endsDate() const;
    std::optional<NoticePeriod> noticePeriod() const;

    SubscriptionExtras stored_;
    // What the note and address fields showed of the stored texts.
    QString shownNote_;
    QString shownUrl_;
    bool endsShown_ = true;  // whether the stored end date fits the date control
    MessageSink showMessage_;
    UrlSink openUrl_;
    std::optional<SubscriptionExtras> confirmed_;
};
