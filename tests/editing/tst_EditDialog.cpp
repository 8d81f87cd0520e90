#include "CustomButton.h"
#include "DateControl.h"
#include "FixedClock.h"
#include "ModalDriver.h"
#include "ScriptedPrompts.h"
#include "WindowRecords.h"
#include "windowEditSub.h"
#include "windowMain.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The edit dialog and the flow around it: what it shows, what it writes back, and what a
// cancel leaves alone.
class TestEditDialog : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void needsASelection();
    void opensWithTheStoredValues();
    void changingOneFieldKeepsTheOthers_data();
    void changingOneFieldKeepsTheOthers();
    void cancelChangesNothing();
    void blankNameIsRefused();
    void unreadableDateIsKeptUnlessChanged();

private:
    // Today is 31 January, so a date set part by part must not be bent by today's month.
    FixedClock clock{{{2025, 1, 31}, 9 * 3600}};
    ScriptedPrompts prompts;
    windowMain* window = nullptr;
};

void TestEditDialog::init()
{
    prompts = ScriptedPrompts();
    window = new windowMain(clock, prompts);
}

void TestEditDialog::cleanup()
{
    window->UpdatedData = false;
    delete window;
}

void TestEditDialog::needsASelection()
{
    WindowRecords::Add(*window, {WindowRecords::Record({"Netflix"})});
    window->button_editSub->click();
    QCOMPARE(prompts.messages, QStringList{"Select a row first."});
    QVERIFY(!window->UpdatedData);
}

void TestEditDialog::opensWithTheStoredValues()
{
    WindowRecords::Add(*window, {WindowRecords::Record({"Gym", "Fitness", "Local Club", "Cash", "$30.00", "Weekly", "02/29/2024", "03/29/2024",
                        "Maybe"})});
    window->listBox_subs->SelectRow(0);
    ModalDriver::WhenModalOpens([&](QDialog& opened) {
        auto& dialog = static_cast<windowEditSub&>(opened);
        QCOMPARE(dialog.windowTitle(), QString("Vantrell Subscriptions - Edit Subscription"));
        QCOMPARE(dialog.btn_Edit->text(), QString("Edit"));
        QVERIFY(dialog.btn_Edit->isDefault());
        QCOMPARE(dialog.input_name->toolTip(), QString());
        QCOMPARE(dialog.input_name->text(), QString("Gym"));
        // Texts the pop-ups do not offer are added and shown, not replaced.
        QCOMPARE(dialog.input_type->currentText(), QString("Fitness"));
        QCOMPARE(dialog.input_billingCycle->currentText(), QString("Weekly"));
        QCOMPARE(dialog.input_expires->currentText(), QString("Maybe"));
        QCOMPARE(dialog.input_platform->currentText(), QString("Local Club"));
        QCOMPARE(dialog.input_paymentGateway->currentText(), QString("Cash"));
        QCOMPARE(dialog.input_cost->text(), QString("$30.00"));
        QCOMPARE(dialog.input_purchaseDate->DateValue(), QDate(2024, 2, 29));
        QCOMPARE(dialog.input_autoRenews->DateValue(), QDate(2024, 3, 29));
        QCOMPARE(dialog.input_purchaseDate->findChild<QDateEdit*>()->text(), QString("02/29/2024"));
        dialog.reject();
    });
    window->button_editSub->click();
}

void TestEditDialog::changingOneFieldKeepsTheOthers_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("expected");
    const QStringList stored{"Music", "Streaming", "Apple", "Apple", "$10.99", "Monthly", "02/29/2024", "03/29/2024",
                             "No"};
    QStringList cost = stored;
    cost[4] = "$9.50";
    QStringList name = stored;
    name[0] = "Music Family";
    QStringList type = stored;
    type[1] = "Software Service";
    QTest::newRow("cost only") << "cost" << cost;
    QTest::newRow("name only") << "name" << name;
    QTest::newRow("type only") << "type" << type;
    QTest::newRow("nothing") << "" << stored;
}

void TestEditDialog::changingOneFieldKeepsTheOthers()
{
    QFETCH(QString, change);
    QFETCH(QStringList, expected);
    const RecordPtr before = WindowRecords::Record({"Before"});
    const RecordPtr edited = WindowRecords::Record({"Music", "Streaming", "Apple", "Apple", "$10.99", "Monthly", "02/29/2024",
                                     "03/29/2024", "No"});
    const RecordPtr after = WindowRecords::Record({"After"});
    WindowRecords::Add(*window, {before, edited, after});
    window->popRecordsShowing->setCurrentIndex(1);
    window->listBox_subs->SelectRow(1);
    ModalDriver::WhenModalOpens([&](QDialog& opened) {
        auto& dialog = static_cast<windowEditSub&>(opened);
        if (change == "cost") {
            dialog.input_cost->selectAll();
            QTest::keyClicks(dialog.input_cost, "9.5");
        } else if (change == "name") {
            dialog.input_name->end(false);
            QTest::keyClicks(dialog.input_name, " Family ");
        } else if (change == "type") {
            dialog.input_type->setCurrentText("Software Service");
        }
        QTest::keyClick(dialog.input_name, Qt::Key_Return);
    });
    window->button_editSub->click();

    QCOMPARE(window->SubsMasterData, (RecordList{before, edited, after}));  // same entries, same places
    QCOMPARE(WindowRecords::Fields(*edited), expected);
    QCOMPARE(WindowRecords::Fields(*before), QStringList{"Before"});
    QCOMPARE(window->listBox_subs->RowCount(), 3);
    QCOMPARE(window->listBox_subs->CellText(1, 0), expected.at(0));
    QCOMPARE(window->listBox_subs->SelectedRowIndex(), 1);
    QCOMPARE(window->popRecordsShowing->currentIndex(), 0);
    QVERIFY(window->UpdatedData);  // an applied edit is an unsaved change
    QCOMPARE(window->txtDueNext->text(), QString("$0.00"));
}

void TestEditDialog::cancelChangesNothing()
{
    const RecordPtr kept = WindowRecords::Record({"Kept", "Bill", "", "", "$5.00", "Monthly", "01/01/2025", "02/03/2025", "Yes"});
    WindowRecords::Add(*window, {kept});
    window->txtStillDue->setText("typed by the user");
    window->listBox_subs->SelectRow(0);
    ModalDriver::WhenModalOpens([&](QDialog& opened) {
        auto& dialog = static_cast<windowEditSub&>(opened);
        QTest::keyClicks(dialog.input_name, "Changed");
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    window->button_editSub->click();
    QCOMPARE(WindowRecords::Fields(*kept).at(0), QString("Kept"));
    QVERIFY(!window->UpdatedData);
    QCOMPARE(window->txtStillDue->text(), QString("$0.00"));  // the totals are recomputed all the same
    QCOMPARE(window->txtDueNext->text(), QString("$5.00"));
}

void TestEditDialog::blankNameIsRefused()
{
    const RecordPtr kept = WindowRecords::Record({"Kept", "Bill"});
    WindowRecords::Add(*window, {kept});
    window->listBox_subs->SelectRow(0);
    bool stillOpen = false;
    ModalDriver::WhenModalOpens([&](QDialog& opened) {
        auto& dialog = static_cast<windowEditSub&>(opened);
        dialog.input_name->selectAll();
        QTest::keyClick(dialog.input_name, Qt::Key_Delete);
        QTest::mouseClick(dialog.btn_Edit, Qt::LeftButton);
        stillOpen = dialog.isVisible();
        dialog.reject();
    });
    window->button_editSub->click();
    QVERIFY(stillOpen);
    QCOMPARE(prompts.messages, QStringList{"Please enter service name."});
    QCOMPARE(kept->field(0), std::string_view("Kept"));
}

void TestEditDialog::unreadableDateIsKeptUnlessChanged()
{
    const RecordPtr odd = WindowRecords::Record({"Odd", "Bill", "", "", "free", "Monthly", "sometime", "2025-03-01", "Yes"});
    WindowRecords::Add(*window, {odd});
    window->listBox_subs->SelectRow(0);
    ModalDriver::WhenModalOpens([&](QDialog& opened) {
        auto& dialog = static_cast<windowEditSub&>(opened);
        QCOMPARE(dialog.input_purchaseDate->DateValue(), QDate(2025, 1, 31));  // today stands in
        dialog.input_autoRenews->findChild<QDateEdit*>()->setDate(QDate(2025, 3, 1));  // as the user would
        QTest::keyClick(dialog.input_name, Qt::Key_Return);
    });
    window->button_editSub->click();
    QCOMPARE(WindowRecords::Fields(*odd), (QStringList{"Odd", "Bill", "", "", "free", "Monthly", "sometime", "03/01/2025", "Yes"}));
}

QTEST_MAIN(TestEditDialog)
#include "tst_EditDialog.moc"
