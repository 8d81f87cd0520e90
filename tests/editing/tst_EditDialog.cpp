/*
 * Opens windowEditSub on a stored record, plays a user's edits on it and checks the nine texts of
 * the record it returns. As Run blocks until the dialog closes, each test that runs it first
 * registers its actions with WhenModalOpens, and those actions must end by confirming or leaving
 * the dialog. Values that matter only while it is open, such as its visibility, are copied to
 * local variables there. The message list is shared by the tests and emptied by init.
 */
#include "../support/RecordTexts.h"
#include "DateControl.h"
#include "ModalDriver.h"
#include "windowEditSub.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Stores each text under its position as key, so index 4 is the cost and 6 and 7 are the dates. A
// list shorter than nine leaves the later keys unset, as in the row with only a name and a type.
SubscriptionRecord recordOf(const QStringList& fields)
{
    SubscriptionRecord record;
    for (qsizetype key = 0; key < fields.size(); ++key)
        record.setField(static_cast<std::size_t>(key), fields.at(key).toStdString());
    return record;
}

// One edit per data row, played in the switch of returnsTheEditedTexts. OtherCycle and
// OtherCancelled press the same key; the answer given by the cycle question tells them apart.
enum class Change { Nothing, Name, Type, Cost, BillingCycleAndExpires, PastedPlatform, OtherCycle, OtherCancelled };

}  // namespace

Q_DECLARE_METATYPE(Change)

// The edit dialog on its own: what it shows of a stored record, and the texts it gives
// back for the window to write.
class TestEditDialog : public QObject {
    Q_OBJECT
private slots:
    void init();
    void opensWithTheStoredValues_data();
    void opensWithTheStoredValues();
    void returnsTheEditedTexts_data();
    void returnsTheEditedTexts();
    void cancelReturnsNothing_data();
    void cancelReturnsNothing();
    void blankNameIsRefused();
    void costIsReadOrRefused_data();
    void costIsReadOrRefused();
    void unreadableDateIsKeptUnlessChanged_data();
    void unreadableDateIsKeptUnlessChanged();

private:
    // Today is 31 January, so a date set part by part must not be bent by today's month.
    const QDate today{2025, 1, 31};
    QStringList messages;
    MessageSink record = [this](const QString& text) { messages.append(text); };
};

// Runs before each data row as well, so the checks for an empty or single-entry list see the
// current row alone.
void TestEditDialog::init()
{
    messages.clear();
}

void TestEditDialog::opensWithTheStoredValues_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QList<int>>("popUpCounts");  // type, billing cycle, expires
    QTest::newRow("words the pop-ups offer")
        << QStringList{"Music", "Streaming", "Apple", "Paypal", "$10.99", "Monthly", "01/15/2025", "02/15/2025", "No"}
        << QList<int>{7, 8, 3};
    // Texts the pop-ups do not offer are added and shown, not replaced.
    QTest::newRow("words the pop-ups lack")
        << QStringList{"Gym", "Fitness", "Local Club", "Cash", "$30.00", "Fortnightly", "02/29/2024", "03/29/2024", "Maybe"}
        << QList<int>{8, 9, 4};
    // Words are matched with their case: bill, monthly and yes each count as unknown and add an
    // entry, giving 8, 9 and 4 instead of 7, 8 and 3.
    QTest::newRow("words in another case")
        << QStringList{"Power", "bill", "", "", "45", "monthly", "12/31/2024", "01/31/2025", "yes"}
        << QList<int>{8, 9, 4};
    QTest::newRow("a cycle of its own")
        << QStringList{"Pills", "Bill", "", "", "$4.00", "Every 28 Days", "12/31/2024", "01/28/2025", "No"}
        << QList<int>{7, 9, 3};
}

void TestEditDialog::opensWithTheStoredValues()
{
    QFETCH(QStringList, stored);
    QFETCH(QList<int>, popUpCounts);
    windowEditSub dialog(recordOf(stored), today, record);
    QCOMPARE(dialog.windowTitle(), QString("Vantrell Subscriptions - Edit Subscription"));
    QCOMPARE(dialog.size(), QSize(374, 476));
    QCOMPARE(dialog.btn_Edit->text(), QString("Edit"));
    QVERIFY(dialog.btn_Edit->isDefault());
    QCOMPARE(dialog.input_name->toolTip(), QString());

    QCOMPARE(dialog.input_name->text(), stored.at(0));
    QCOMPARE(dialog.input_type->currentText(), stored.at(1));
    QCOMPARE(dialog.input_platform->currentText(), stored.at(2));
    QCOMPARE(dialog.input_paymentGateway->currentText(), stored.at(3));
    QCOMPARE(dialog.input_cost->text(), stored.at(4));
    QCOMPARE(dialog.input_billingCycle->currentText(), stored.at(5));
    QCOMPARE(dialog.input_purchaseDate->DateValue(), QDate::fromString(stored.at(6), "MM/dd/yyyy"));
    QCOMPARE(dialog.input_autoRenews->DateValue(), QDate::fromString(stored.at(7), "MM/dd/yyyy"));
    QCOMPARE(dialog.input_purchaseDate->text(), stored.at(6));
    QCOMPARE(dialog.input_expires->currentText(), stored.at(8));
    QCOMPARE((QList<int>{dialog.input_type->count(), dialog.input_billingCycle->count(), dialog.input_expires->count()}),
             popUpCounts);
    // A word the pop-up lacks goes before "Other…", which stays last.
    QCOMPARE(dialog.input_billingCycle->itemText(dialog.input_billingCycle->count() - 1), QString("Other…"));
}

void TestEditDialog::returnsTheEditedTexts_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("expected");
    // The cost is stored in a form the dialog would not write, so keeping it shows.
    const QStringList stored{"Music", "Streaming", "Apple", "Apple", "10.5", "Monthly", "02/29/2024", "03/29/2024",
                             "No"};
    // Copies the stored texts and replaces one, or two when key2 is given; -1 stands for no second
    // key. Building expectations this way makes each row also check that the other fields stay as
    // they were.
    auto with = [&stored](qsizetype key, const QString& text, qsizetype key2 = -1, const QString& text2 = {}) {
        QStringList changed = stored;
        changed[key] = text;
        if (key2 >= 0)
            changed[key2] = text2;
        return changed;
    };
    QTest::newRow("nothing") << stored << Change::Nothing << stored;
    QTest::newRow("name only") << stored << Change::Name << with(0, "Music Family");
    QTest::newRow("type only") << stored << Change::Type << with(1, "Software Service");
    QTest::newRow("cost only") << stored << Change::Cost << with(4, "$9.50");
    QTest::newRow("billing cycle and expires")
        << stored << Change::BillingCycleAndExpires << with(5, "Annually", 8, "Yes");
    // A tab separates fields in a stored line, so one inside a text has to become a blank.
    QTest::newRow("tab pasted into platform") << stored << Change::PastedPlatform << with(2, "Apple TV");
    QTest::newRow("other cycle: every 2 months") << stored << Change::OtherCycle << with(5, "Every 2 Months");
    QTest::newRow("other cycle cancelled") << stored << Change::OtherCancelled << stored;
    const QStringList odd{"Gym", "Fitness", "Local Club", "Cash", "$30.00", "Weekly", "01/31/2025", "02/28/2025",
                          "Maybe"};
    QStringList oddRenamed = odd;
    oddRenamed[0] = "Gym Family";
    QTest::newRow("words the pop-ups lack survive") << odd << Change::Name << oddRenamed;
    QTest::newRow("short record gets nine keys, nothing invented")
        << QStringList{"Kept", "Bill"} << Change::Nothing << QStringList{"Kept", "Bill", "", "", "", "", "", "", ""};
}

void TestEditDialog::returnsTheEditedTexts()
{
    QFETCH(QStringList, stored);
    QFETCH(Change, change);
    QFETCH(QStringList, expected);
    const SubscriptionRecord storedRecord = recordOf(stored);
    windowEditSub dialog(storedRecord, today, record);
    // Answers in place of the user when Other… is chosen, so no second dialog has to be driven. A
    // count of 2 with months becomes Every 2 Months; nullopt stands for a cancelled question,
    // after which the returned cycle must still be Monthly.
    dialog.SetCycleQuestion([change]() -> std::optional<BillingCycle::Counted> {
        if (change == Change::OtherCycle)
            return BillingCycle::Counted{2, BillingCycle::Period::Months};
        return std::nullopt;
    });
    ModalDriver::WhenModalOpens([&](QDialog&) {
        switch (change) {
        case Change::Nothing: break;
        case Change::Name:
            // Puts the cursor after the stored name without selecting it, so typing appends. The
            // blank typed at the end must be trimmed: the expected name is Music Family.
            dialog.input_name->end(false);
            QTest::keyClicks(dialog.input_name, " Family ");
            break;
        case Change::Type: dialog.input_type->setCurrentText("Software Service"); break;
        case Change::Cost:
            dialog.input_cost->selectAll();
            QTest::keyClicks(dialog.input_cost, "9.5");
            break;
        case Change::BillingCycleAndExpires:
            dialog.input_billingCycle->setCurrentText("Annually");
            dialog.input_expires->setCurrentText("Yes");
            break;
        case Change::PastedPlatform:
            dialog.input_platform->lineEdit()->selectAll();
            // insert puts the tab into the text as a paste does; pressed as a key it would move
            // the focus instead.
            dialog.input_platform->lineEdit()->insert("Apple\tTV");
            break;
        case Change::OtherCycle:
        case Change::OtherCancelled:
            dialog.input_billingCycle->setFocus();
            // End moves to the last entry, which is Other…, the way a keyboard user gets there.
            QTest::keyClick(dialog.input_billingCycle, Qt::Key_End);
            break;
        }
        // Return in a line edit presses the default button, Edit, which closes the dialog and lets
        // Run return.
        QTest::keyClick(dialog.input_name, Qt::Key_Return);
    });
    const std::optional<SubscriptionRecord> edited = dialog.Run();
    QVERIFY(edited);
    QCOMPARE(RecordTexts(*edited), expected);
    QCOMPARE(RecordTexts(storedRecord), stored);  // the window, not the dialog, writes them back
    QVERIFY(messages.isEmpty());
}

void TestEditDialog::cancelReturnsNothing_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("cancel button") << false;
    QTest::newRow("escape key") << true;
}

void TestEditDialog::cancelReturnsNothing()
{
    QFETCH(bool, escape);
    windowEditSub dialog(recordOf({"Kept", "Bill", "", "", "$5.00", "Monthly", "01/01/2025", "02/03/2025", "Yes"}),
                         today, record);
    ModalDriver::WhenModalOpens([&](QDialog&) {
        QTest::keyClicks(dialog.input_name, "Changed");
        if (escape)
            QTest::keyClick(dialog.input_name, Qt::Key_Escape);
        else
            QTest::mouseClick(dialog.btn_cancel, Qt::LeftButton);
    });
    QVERIFY(!dialog.Run());
    QVERIFY(messages.isEmpty());
}

// Makes the name and the cost wrong together. One message about the name alone shows that checking
// stops at the first problem.
void TestEditDialog::blankNameIsRefused()
{
    bool stillOpen = false;
    QStringList messagesWhileOpen;
    windowEditSub dialog(recordOf({"Kept", "Bill"}), today, record);
    ModalDriver::WhenModalOpens([&](QDialog&) {
        dialog.input_name->selectAll();
        QTest::keyClick(dialog.input_name, Qt::Key_Delete);
        QTest::keyClicks(dialog.input_name, "  ");
        QTest::keyClicks(dialog.input_cost, "12abc");  // the name is checked first
        QTest::mouseClick(dialog.btn_Edit, Qt::LeftButton);
        stillOpen = dialog.isVisible();
        // Copied before Escape, so the later count of one also shows that leaving the dialog
        // reported nothing more.
        messagesWhileOpen = messages;
        // The refused dialog is still open, and Run would not return without this.
        QTest::keyClick(dialog.input_name, Qt::Key_Escape);
    });
    QVERIFY(!dialog.Run());
    QVERIFY(stillOpen);
    QCOMPARE(messagesWhileOpen, QStringList{"Please enter service name."});
    QCOMPARE(messages.size(), 1);
}

void TestEditDialog::costIsReadOrRefused_data()
{
    QTest::addColumn<QString>("storedCost");
    QTest::addColumn<QString>("typedCost");  // null: left as it was
    QTest::addColumn<QString>("expected");   // null: refused
    // An untouched cost is handed back as stored, without having to be a valid amount, so even
    // words and amounts over the limit pass in this and the next two rows.
    QTest::newRow("untouched words") << "free" << QString() << "free";
    QTest::newRow("untouched grouped") << "1,249.99" << QString() << "1,249.99";
    QTest::newRow("untouched beyond a trillion") << "$1e400" << QString() << "$1e400";
    // Once retyped, the cost is read and rewritten: the grouping comma of 1,249.99 is accepted but
    // not written back.
    QTest::newRow("grouped written without grouping") << "free" << "$1,249.99" << "$1249.99";
    QTest::newRow("emptied") << "$9.99" << "" << "$0.00";
    QTest::newRow("sign alone") << "$9.99" << "$" << "$0.00";
    QTest::newRow("letters after the number") << "$9.99" << "12abc" << QString();
    QTest::newRow("beyond a trillion") << "$9.99" << "10000000000000" << QString();
    // Editing ends the exemption for stored words: the text has changed, so it must be an amount.
    QTest::newRow("words changed") << "free" << "free!" << QString();
}

// Each row also renames the entry. An accepted edit must return the new name with the cost; a
// refused one must leave both typed texts in the open dialog.
void TestEditDialog::costIsReadOrRefused()
{
    QFETCH(QString, storedCost);
    QFETCH(QString, typedCost);
    QFETCH(QString, expected);
    const QStringList stored{"Gym", "Bill", "", "", storedCost, "Monthly", "01/01/2025", "02/01/2025", "Yes"};
    bool stillOpen = false;
    QStringList messagesWhileOpen;
    QString nameWhileOpen, costWhileOpen;
    windowEditSub dialog(recordOf(stored), today, record);
    ModalDriver::WhenModalOpens([&](QDialog&) {
        dialog.input_name->end(false);
        QTest::keyClicks(dialog.input_name, " Club");
        // Tests for null rather than empty: an empty text is a cost the user cleared, a null one a
        // cost not touched.
        if (!typedCost.isNull()) {
            dialog.input_cost->selectAll();
            // Clears with a key of its own, because keyClicks sends nothing for an empty text.
            QTest::keyClick(dialog.input_cost, Qt::Key_Delete);
            QTest::keyClicks(dialog.input_cost, typedCost);
        }
        QTest::mouseClick(dialog.btn_Edit, Qt::LeftButton);
        stillOpen = dialog.isVisible();
        messagesWhileOpen = messages;
        nameWhileOpen = dialog.input_name->text();
        costWhileOpen = dialog.input_cost->text();
        if (stillOpen)
            QTest::keyClick(dialog.input_name, Qt::Key_Escape);
    });
    const std::optional<SubscriptionRecord> edited = dialog.Run();
    if (expected.isNull()) {
        QVERIFY(!edited);
        QVERIFY(stillOpen);
        QCOMPARE(messagesWhileOpen, QStringList{"Enter the cost as an amount, for example 9.99 or 1,249.99."});
        QCOMPARE(nameWhileOpen, QString("Gym Club"));
        QCOMPARE(costWhileOpen, typedCost);
    } else {
        QVERIFY(edited);
        QStringList expectedTexts = stored;
        expectedTexts[0] = "Gym Club";
        expectedTexts[4] = expected;
        QCOMPARE(RecordTexts(*edited), expectedTexts);
        QVERIFY(messages.isEmpty());
    }
}

void TestEditDialog::unreadableDateIsKeptUnlessChanged_data()
{
    QTest::addColumn<QString>("storedPurchase");
    QTest::addColumn<QString>("storedRenewal");
    QTest::addColumn<QDate>("pickedRenewal");  // null: the user leaves it
    QTest::addColumn<QString>("expectedPurchase");
    QTest::addColumn<QString>("expectedRenewal");
    QTest::addColumn<QDate>("shownPurchase");  // null: not checked
    // A text the control cannot read is shown as today, yet the stored text is returned as long as
    // the user leaves the date alone.
    QTest::newRow("words and another form, untouched")
        << "sometime" << "2025-03-01" << QDate() << "sometime" << "2025-03-01" << today;
    QTest::newRow("unreadable renewal picked by the user")
        << "sometime" << "2025-03-01" << QDate(2025, 3, 1) << "sometime" << "03/01/2025" << today;
    QTest::newRow("day the month lacks")
        << "02/30/2025" << "04/31/2025" << QDate() << "02/30/2025" << "04/31/2025" << QDate();
    QTest::newRow("year before 100") << "01/01/0050" << "" << QDate() << "01/01/0050" << "" << QDate();
    // A short form can be read, so it is not kept as it stands: 2/5/2025 is shown as 5 February
    // and written as 02/05/2025 without any edit.
    QTest::newRow("readable short form is written in full")
        << "2/5/2025" << "3/5/2025" << QDate() << "02/05/2025" << "03/05/2025" << QDate(2025, 2, 5);
}

void TestEditDialog::unreadableDateIsKeptUnlessChanged()
{
    QFETCH(QString, storedPurchase);
    QFETCH(QString, storedRenewal);
    QFETCH(QDate, pickedRenewal);
    QFETCH(QString, expectedPurchase);
    QFETCH(QString, expectedRenewal);
    QFETCH(QDate, shownPurchase);
    windowEditSub dialog(recordOf({"Odd", "Bill", "", "", "free", "Monthly", storedPurchase, storedRenewal, "Yes"}),
                         today, record);
    QDate shown;
    ModalDriver::WhenModalOpens([&](QDialog&) {
        shown = dialog.input_purchaseDate->DateValue();
        if (!pickedRenewal.isNull())
            dialog.input_autoRenews->setDate(pickedRenewal);  // as the user would
        QTest::keyClick(dialog.input_name, Qt::Key_Return);
    });
    const std::optional<SubscriptionRecord> edited = dialog.Run();
    QVERIFY(edited);
    QCOMPARE(RecordTexts(*edited),
             (QStringList{"Odd", "Bill", "", "", "free", "Monthly", expectedPurchase, expectedRenewal, "Yes"}));
    // Rows with a null date leave the shown day open and check the returned texts alone.
    if (!shownPurchase.isNull())
        QCOMPARE(shown, shownPurchase);
}

// Adds main with a QApplication, which widgets need. The moc include must follow the class,
// because Q_OBJECT is used in a source file and not in a header.
QTEST_MAIN(TestEditDialog)
#include "tst_EditDialog.moc"
