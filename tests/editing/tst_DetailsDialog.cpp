/*
 * Drives windowDetails through its widgets and checks the record extras it shows and returns.
 * Records are built from tab-separated lines, and several tests hand their actions to run, which
 * queues them for the moment the modal dialog opens, clicks OK and returns what Run gave back.
 * Returned extras are then compared directly or written into a copy of the stored record. Two
 * sinks collect messages and opened addresses in lists shared by the tests, which init empties
 * beforehand, so a test can also check that nothing was reported.
 */
#include "ApplicationFont.h"
#include "ClippedTexts.h"
#include "DateControl.h"
#include "DatedAmountList.h"
#include "ModalDriver.h"
#include "windowDetails.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QTableWidget>
#include <QTest>

#include <functional>

namespace {

// The nine leading fields alone, with no extras; tests append key=value parts, each after a tab.
const std::string_view NineFields = "Music\tStreaming\tApple\tPaypal\t$10.99\tMonthly\t01/15/2026\t02/15/2026\tNo";

SubscriptionRecord recordOf(std::string_view line)
{
    return SubscriptionRecord::fromLine(std::string(line));
}

QString joined(const SubscriptionRecord& record)
{
    return QString::fromStdString(std::string(record.joined()));
}

// The table's rows as "date amount" texts.
QStringList shownEntries(const DatedAmountList* list)
{
    // item returns null for a cell never set, so both columns of each row must hold an item before
    // this is called.
    QStringList rows;
    for (int row = 0; row < list->table->rowCount(); ++row)
        rows << list->table->item(row, DatedAmountList::DateColumn)->text() + " "
                    + list->table->item(row, DatedAmountList::AmountColumn)->text();
    return rows;
}

// Builds the same date and amount form as shownEntries, so what the table shows and what the
// dialog returns can be checked against equal lists.
QStringList entryTexts(const std::vector<DatedAmount>& entries)
{
    QStringList texts;
    for (const DatedAmount& entry : entries)
        texts << QString::fromStdString(entry.Text());
    return texts;
}

// Types into a cell as a user does: the editor opened on it, the text, Return.
void typeIntoCell(DatedAmountList* list, int row, int column, const QString& text)
{
    QTableWidgetItem* item = list->table->item(row, column);
    list->table->setCurrentItem(item);
    list->table->editItem(item);
    // Editors closed before wait for the event loop to delete them, hidden.
    QLineEdit* editor = nullptr;
    for (QLineEdit* open : list->table->viewport()->findChildren<QLineEdit*>())
        if (open->isVisible())
            editor = open;
    // A failure here returns from this helper only; the calling test is marked as failed but goes
    // on with its next statement.
    QVERIFY(editor);
    editor->clear();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // Return commits the cell through a queued call
}

// Names the one action a data row performs on the open dialog; returnsTheChangedExtras turns it
// into clicks and keys. EndsCleared and EndsSet are the same click on the check box and differ in
// whether the stored record had an end date.
enum class Change { Nothing, NoteTyped, EndsCleared, EndsSet, NoticeSet, RemindersOff, GeneralReminders, UrlTyped };

}  // namespace

// Lets a QVariant carry Change, as addColumn and QFETCH need. The macro specialises a Qt template,
// so it has to stand at global scope, after the closed namespace.
Q_DECLARE_METATYPE(Change)

// The details dialog on its own: what it shows of a stored record's extras, and the extras
// it gives back for the window to write.
class TestDetailsDialog : public QObject {
    Q_OBJECT
private slots:
    void init();
    void opensWithTheStoredExtras();
    void returnsTheChangedExtras_data();
    void returnsTheChangedExtras();
    void cancelReturnsNothing_data();
    void cancelReturnsNothing();
    void webAddressOpensOnlyForTheWeb_data();
    void webAddressOpensOnlyForTheWeb();
    void entriesAreAddedChangedAndRemoved();
    void unreadableCellIsRefused_data();
    void unreadableCellIsRefused();
    void unreadableLeadTimesKeepTheDialogOpen();
    void everyTextShowsWholeOnTheScreen_data();
    void everyTextShowsWholeOnTheScreen();

private:
    // Runs the dialog, acting on it while it is open; what it gave back.
    std::optional<SubscriptionExtras> run(windowDetails& dialog, const std::function<void()>& act);

    // A fixed date keeps results independent of the day the tests run. It comes back as 03/31/2026
    // where the dialog fills in a date itself, in a new payment and in an end date just switched
    // on.
    const QDate today{2026, 3, 31};
    QStringList messages;
    QList<QUrl> opened;
    MessageSink recordMessage = [this](const QString& text) { messages.append(text); };
    windowDetails::UrlSink recordUrl = [this](const QUrl& url) { opened.append(url); };
};

// Qt Test calls this before each test function and again before each data row, so no row sees
// messages or addresses from the one before.
void TestDetailsDialog::init()
{
    messages.clear();
    opened.clear();
}

// The actions must be registered before Run, because Run returns only after the dialog has closed.
// They capture local variables by reference, which stay alive because both steps happen inside
// this call.
std::optional<SubscriptionExtras> TestDetailsDialog::run(windowDetails& dialog, const std::function<void()>& act)
{
    ModalDriver::WhenModalOpens([&](QDialog&) {
        act();
        // OK is clicked only if act left the dialog open; an act that already closed it has
        // settled the result.
        if (dialog.isVisible())
            dialog.btn_ok->click();
    });
    return dialog.Run();
}

// Reads the widgets right after construction; neither dialog is shown or run, so the values must
// be in place before Run. The first record carries extras, the second has none.
void TestDetailsDialog::opensWithTheStoredExtras()
{
    // The doubled backslash puts a backslash and an n into the record, not a line break; the
    // dialog has to turn the pair into a real one. Other parts are reshaped too: 2 weeks is split
    // into a count and a unit, and 7,3,0 is shown with blanks after the commas.
    windowDetails dialog(recordOf(std::string(NineFields)
                                  + "\tnote=line one\\nline two\turl=https://example.com/account\tends=12/31/2026"
                                    "\tnotice=2 weeks\tremind=7,3,0\tpaid=01/15/2026 $10.99\tpaid=02/15/2026 $10.99"
                                    "\tprice=01/01/2026 €12.00"),
                         today, recordMessage, recordUrl);
    QCOMPARE(dialog.windowTitle(), QString("Vantrell Subscriptions - Details of Music"));
    QCOMPARE(dialog.input_note->toPlainText(), QString("line one\nline two"));
    QCOMPARE(dialog.input_url->text(), QString("https://example.com/account"));
    QVERIFY(dialog.check_ends->isChecked());
    QCOMPARE(dialog.input_ends->DateValue(), QDate(2026, 12, 31));
    QVERIFY(dialog.check_notice->isChecked());
    QCOMPARE(dialog.input_noticeCount->value(), 2);
    QCOMPARE(dialog.input_noticeUnit->currentText(), QString("weeks"));
    QCOMPARE(dialog.input_reminders->currentIndex(), int(windowDetails::OwnLeadTimes));
    QCOMPARE(dialog.input_leadTimes->text(), QString("7, 3, 0"));
    QVERIFY(dialog.input_leadTimes->isEnabled());
    // The extra parentheses keep the commas inside the braces from being taken as separators of
    // macro arguments.
    QCOMPARE(shownEntries(dialog.list_payments), (QStringList{"01/15/2026 $10.99", "02/15/2026 $10.99"}));
    QCOMPARE(shownEntries(dialog.list_prices), QStringList{"01/01/2026 €12.00"});

    // Every label names its input, for the keyboard and for screen readers.
    for (QLabel* label : {dialog.label_note, dialog.label_url, dialog.label_ends, dialog.label_notice,
                          dialog.label_reminders})
        QVERIFY2(label->buddy(), qPrintable(label->text()));

    windowDetails bare(recordOf(NineFields), today, recordMessage, recordUrl);
    QVERIFY(bare.input_note->toPlainText().isEmpty());
    QVERIFY(!bare.btn_openUrl->isEnabled());
    QVERIFY(!bare.check_ends->isChecked());
    QVERIFY(!bare.input_ends->isEnabled());
    QVERIFY(!bare.input_noticeCount->isEnabled());
    QCOMPARE(bare.input_reminders->currentIndex(), int(windowDetails::GeneralReminders));
    QVERIFY(!bare.input_leadTimes->isEnabled());
    QCOMPARE(bare.list_payments->table->rowCount(), 0);
    QVERIFY(!bare.list_payments->btn_remove->isEnabled());
}

void TestDetailsDialog::returnsTheChangedExtras_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("written");  // the stored record after the extras are written into it
    const QString nine = QString::fromStdString(std::string(NineFields));
    // Stored forms the dialog would not write, a CR alone and a tab among them, and an unknown key.
    const QString odd = nine + "\tnote=a\\rb\\\\c\tremind=0,7\tnotice=1 week\tcolour=red\tends=3/1/2027"
                               "\tpaid=1/5/2026 9.999\turl= http://example.com/a\\tb ";
    QTest::newRow("nine fields, nothing") << nine << Change::Nothing << nine;
    // Confirming without a change must give back the stored spelling: 0,7 is not reordered,
    // 3/1/2027 gets no leading zeros and 9.999 is not rounded to cents.
    QTest::newRow("odd forms, nothing") << odd << Change::Nothing << odd;
    // The date control starts at the year 100.
    QTest::newRow("an end date the control cannot show, nothing")
        << nine + "\tends=01/01/0050" << Change::Nothing << nine + "\tends=01/01/0050";
    QTest::newRow("a typed note with two lines and a tab")
        << nine << Change::NoteTyped << nine + "\tnote=first\\tcolumn\\nsecond";
    // Switching the end date on starts it at today, 31 March 2026, hence 03/31/2026.
    QTest::newRow("an end date set") << nine << Change::EndsSet << nine + "\tends=03/31/2026";
    QTest::newRow("an end date cleared, the rest kept")
        << odd << Change::EndsCleared << QString(odd).remove("\tends=3/1/2027");
    QTest::newRow("a notice") << nine << Change::NoticeSet << nine + "\tnotice=3 months";
    QTest::newRow("reminders off") << odd << Change::RemindersOff << QString(odd).replace("remind=0,7", "remind=off");
    // The general setting is stored as the absence of a remind part, so choosing it removes the
    // key.
    QTest::newRow("general reminders") << odd << Change::GeneralReminders << QString(odd).remove("\tremind=0,7");
    QTest::newRow("a typed address, trimmed") << nine << Change::UrlTyped << nine + "\turl=https://example.com/me";
}

void TestDetailsDialog::returnsTheChangedExtras()
{
    QFETCH(QString, stored);
    QFETCH(Change, change);
    QFETCH(QString, written);
    const SubscriptionRecord storedRecord = recordOf(stored.toStdString());
    windowDetails dialog(storedRecord, today, recordMessage, recordUrl);
    const std::optional<SubscriptionExtras> extras = run(dialog, [&] {
        switch (change) {
        case Change::Nothing: break;
        case Change::NoteTyped:
            QTest::keyClicks(dialog.input_note, "first");
            // Tab has to enter the note as a character here rather than move the focus; the record
            // then holds it as a backslash and a t.
            QTest::keyClick(dialog.input_note, Qt::Key_Tab);
            QTest::keyClicks(dialog.input_note, "column");
            QTest::keyClick(dialog.input_note, Qt::Key_Return);
            QTest::keyClicks(dialog.input_note, "second");
            break;
        case Change::EndsCleared: dialog.check_ends->click(); break;
        case Change::EndsSet: dialog.check_ends->click(); break;
        case Change::NoticeSet:
            dialog.check_notice->click();
            dialog.input_noticeCount->setValue(3);
            dialog.input_noticeUnit->setCurrentIndex(2);
            break;
        case Change::RemindersOff: dialog.input_reminders->setCurrentIndex(windowDetails::NoReminders); break;
        case Change::GeneralReminders: dialog.input_reminders->setCurrentIndex(windowDetails::GeneralReminders); break;
        case Change::UrlTyped: QTest::keyClicks(dialog.input_url, "  https://example.com/me "); break;
        }
    });
    QVERIFY(extras);
    SubscriptionRecord record = storedRecord;
    // WriteInto works on an existing record, which is how the unknown colour part gets through: it
    // is in the copy already.
    extras->WriteInto(record);
    QCOMPARE(joined(record), written);
    QVERIFY(messages.isEmpty());
}

void TestDetailsDialog::cancelReturnsNothing_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("cancel button") << false;
    QTest::newRow("escape key") << true;
}

// Changes the note and adds a payment before leaving, so an empty result means that the edits were
// dropped. An unchanged dialog closed with OK would still return extras.
void TestDetailsDialog::cancelReturnsNothing()
{
    QFETCH(bool, escape);
    windowDetails dialog(recordOf(NineFields), today, recordMessage, recordUrl);
    ModalDriver::WhenModalOpens([&](QDialog&) {
        QTest::keyClicks(dialog.input_note, "Changed");
        dialog.list_payments->btn_add->click();
        if (escape)
            QTest::keyClick(dialog.input_url, Qt::Key_Escape);
        else
            dialog.btn_cancel->click();
    });
    QVERIFY(!dialog.Run());
    QVERIFY(messages.isEmpty());
}

void TestDetailsDialog::webAddressOpensOnlyForTheWeb_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("opens");  // empty: the button is disabled
    QTest::newRow("https") << "https://example.com/account?id=7" << "https://example.com/account?id=7";
    QTest::newRow("http, blanks around") << "  http://example.com " << "http://example.com";
    // QUrl lowers the case of scheme and host while parsing, so the expected address is in lower
    // case.
    QTest::newRow("capital scheme") << "HTTPS://Example.com/" << "https://example.com/";
    QTest::newRow("no scheme") << "example.com" << "";
    QTest::newRow("a file") << "file:///etc/passwd" << "";
    QTest::newRow("a script") << "javascript:alert(1)" << "";
    QTest::newRow("ftp") << "ftp://example.com/file" << "";
    QTest::newRow("no host") << "https://" << "";
    QTest::newRow("nothing") << "" << "";
}

void TestDetailsDialog::webAddressOpensOnlyForTheWeb()
{
    QFETCH(QString, typed);
    QFETCH(QString, opens);
    windowDetails dialog(recordOf(NineFields), today, recordMessage, recordUrl);
    QTest::keyClicks(dialog.input_url, typed);
    QCOMPARE(dialog.btn_openUrl->isEnabled(), !opens.isEmpty());
    // Clicking a disabled button does nothing, so the same line serves both kinds of row: one
    // address recorded or none.
    dialog.btn_openUrl->click();
    QCOMPARE(opened, opens.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(opens)});

    // An address stored in the record is judged the same way.
    windowDetails stored(recordOf(std::string(NineFields) + "\turl=" + typed.toStdString()), today, recordMessage,
                         recordUrl);
    QCOMPARE(stored.btn_openUrl->isEnabled(), !opens.isEmpty());
}

void TestDetailsDialog::entriesAreAddedChangedAndRemoved()
{
    windowDetails dialog(recordOf(std::string(NineFields) + "\tpaid=01/15/2026 $10.99\tpaid=02/15/2026 $10.99"), today,
                         recordMessage, recordUrl);
    const std::optional<SubscriptionExtras> extras = run(dialog, [&] {
        DatedAmountList* payments = dialog.list_payments;
        payments->btn_add->click();  // dated today, at the cost
        // value returns an empty text if the row is missing, so a failed add shows as a mismatch
        // rather than an access outside the list. The amount is the stored cost, $10.99.
        QCOMPARE(shownEntries(payments).value(2), QString("03/31/2026 $10.99"));
        // Typed cells are rewritten in the stored form: 12.5 becomes $12.50 and 3/30/2026 becomes
        // 03/30/2026.
        typeIntoCell(payments, 2, DatedAmountList::AmountColumn, "12.5");
        typeIntoCell(payments, 2, DatedAmountList::DateColumn, "3/30/2026");
        // Remove acts on the current row, so the first row is made current; the edits above left
        // row 2 current.
        payments->table->setCurrentCell(0, DatedAmountList::DateColumn);
        payments->btn_remove->click();
        QCOMPARE(shownEntries(payments), (QStringList{"02/15/2026 $10.99", "03/30/2026 $12.50"}));

        dialog.list_prices->btn_add->click();
        dialog.list_prices->btn_remove->click();  // the added row is the current one
        QCOMPARE(dialog.list_prices->table->rowCount(), 0);
    });
    QVERIFY(extras);
    QCOMPARE(entryTexts(extras->payments), (QStringList{"02/15/2026 $10.99", "03/30/2026 $12.50"}));
    QVERIFY(extras->prices.empty());
    QVERIFY(messages.isEmpty());
}

void TestDetailsDialog::unreadableCellIsRefused_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::newRow("a word for an amount") << int(DatedAmountList::AmountColumn) << "ten";
    QTest::newRow("a trailing letter") << int(DatedAmountList::AmountColumn) << "12x";
    QTest::newRow("no amount") << int(DatedAmountList::AmountColumn) << "";
    QTest::newRow("an exponent") << int(DatedAmountList::AmountColumn) << "1e5";
    QTest::newRow("a day the month lacks") << int(DatedAmountList::DateColumn) << "02/30/2026";
    QTest::newRow("a month past twelve") << int(DatedAmountList::DateColumn) << "13/01/2026";
    QTest::newRow("another date form") << int(DatedAmountList::DateColumn) << "2026-01-05";
    QTest::newRow("no date") << int(DatedAmountList::DateColumn) << "";
}

// A refused cell is dealt with at once, while the dialog stays open: one message quoting the typed
// text, and the cell back at its stored content. OK then works as usual and returns the stored
// price.
void TestDetailsDialog::unreadableCellIsRefused()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    windowDetails dialog(recordOf(std::string(NineFields) + "\tprice=01/15/2026 $10.99"), today, recordMessage,
                         recordUrl);
    const std::optional<SubscriptionExtras> extras = run(dialog, [&] {
        typeIntoCell(dialog.list_prices, 0, column, typed);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().startsWith(QString("\"%1\" is not").arg(typed)), qPrintable(messages.first()));
        QCOMPARE(shownEntries(dialog.list_prices), QStringList{"01/15/2026 $10.99"});
    });
    QVERIFY(extras);
    QCOMPARE(entryTexts(extras->prices), QStringList{"01/15/2026 $10.99"});
}

// Lead times are judged when OK is clicked, unlike table cells. The first click is made here and
// must be refused; run makes the second after the text has been corrected.
void TestDetailsDialog::unreadableLeadTimesKeepTheDialogOpen()
{
    windowDetails dialog(recordOf(NineFields), today, recordMessage, recordUrl);
    bool stillOpen = false;
    const std::optional<SubscriptionExtras> extras = run(dialog, [&] {
        dialog.input_reminders->setCurrentIndex(windowDetails::OwnLeadTimes);
        QTest::keyClicks(dialog.input_leadTimes, "7, soon");
        dialog.btn_ok->click();
        // Taken now, because the dialog is closed by the time run returns.
        stillOpen = dialog.isVisible();
        dialog.input_leadTimes->clear();
        QTest::keyClicks(dialog.input_leadTimes, "3 7");
    });
    QVERIFY(stillOpen);
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().startsWith("\"7, soon\" is not a list of lead times."), qPrintable(messages.first()));
    QVERIFY(extras);
    QVERIFY(extras->remind);
    // Blanks alone may separate the numbers, and the result is ordered from longest to shortest: 3
    // 7 comes back as 7,3.
    QCOMPARE(extras->remind->Text(), std::string("7,3"));
}

void TestDetailsDialog::everyTextShowsWholeOnTheScreen_data()
{
    QTest::addColumn<int>("points");  // of the application font; 0: the default
    QTest::newRow("default font") << 0;
    QTest::newRow("14 points") << 14;
    QTest::newRow("20 points") << 20;
}

void TestDetailsDialog::everyTextShowsWholeOnTheScreen()
{
    QFETCH(int, points);
    // Declared before the dialog, so the font object exists when the widgets are built and is
    // destroyed after them.
    const ApplicationFont font(points);
    windowDetails dialog(recordOf(std::string(NineFields) + "\turl=https://example.com/account\tends=12/31/2026"
                                                          "\tnotice=12 months\tremind=14,7,3,0"),
                         today, recordMessage, recordUrl);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // With room for a title bar above it, which the headless screen leaves off.
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    const int titleBar = dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &dialog);
    QVERIFY2(dialog.width() <= screen.width() && dialog.height() + titleBar <= screen.height(),
             qPrintable(QString("%1x%2 on a screen of %3x%4")
                            .arg(dialog.width()).arg(dialog.height()).arg(screen.width()).arg(screen.height())));
    if (points == 0)
        QCOMPARE(dialog.size(), QSize(620, 623));  // as it always opened
    const QList<QWidget*> controls{dialog.label_note,      dialog.label_url,         dialog.input_url,
                                   dialog.btn_openUrl,     dialog.label_ends,        dialog.input_ends,
                                   dialog.label_notice,    dialog.input_noticeCount, dialog.input_noticeUnit,
                                   dialog.label_reminders, dialog.input_reminders,   dialog.input_leadTimes,
                                   dialog.list_payments->btn_add, dialog.list_prices->btn_remove,
                                   dialog.btn_ok,          dialog.btn_cancel};
    for (const QWidget* control : controls) {
        const QStringList clipped = ClippedTexts(control);
        // Picks a name for the failure message: the accessible name, or else the text property,
        // which labels, buttons and line edits have.
        const QString name = control->accessibleName().isEmpty() ? control->property("text").toString()
                                                                 : control->accessibleName();
        QVERIFY2(clipped.isEmpty(), qPrintable(name + ": " + clipped.join("; ")));
    }
}

QTEST_MAIN(TestDetailsDialog)
#include "tst_DetailsDialog.moc"
