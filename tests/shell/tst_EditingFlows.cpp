#include "CustomButton.h"
#include "DateControl.h"
#include "FixedClock.h"
#include "ModalDriver.h"
#include "ScriptedPrompts.h"
#include "WindowRecords.h"
#include "windowAddSub.h"
#include "windowEditSub.h"
#include "windowMain.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using WindowRecords::Fields;
using WindowRecords::Record;

// Adding, editing and deleting through the main window: what reaches the book, the list and
// the totals, wherever the list stands.
class TestEditingFlows : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void addedRecordReachesBookAndList();
    void cancelledAddAddsNothingButStillRolls();
    void editNeedsASelection();
    void editChangesTheSameRecordInPlace();
    void editSelectsTheEditedRow_data();
    void editSelectsTheEditedRow();
    void cancelledEditChangesNothing();
    void editThatChangesNothingAsksNothingOnClose();
    void groupedCostIsAddedAndCounted();
    void costThatIsNoAmountKeepsTheDialogOpen();
    void removeNeedsASelection();
    void duplicatesGoOneAtATime();
    void removalUnderANarrowedView();
    void removalAfterSortingTakesTheSelectedRow();

private:
    FixedClock clock;
    ScriptedPrompts prompts;
    windowMain* window = nullptr;
};

void TestEditingFlows::init()
{
    prompts = ScriptedPrompts();
    clock.set({{2024, 3, 10}, 14 * 3600});
    window = new windowMain(clock, prompts);
}

void TestEditingFlows::cleanup()
{
    delete window;
}

void TestEditingFlows::addedRecordReachesBookAndList()
{
    WindowRecords::Adopt(*window, {Record({"Earlier", "Bill", "", "", "$3.00", "Monthly", "", "03/15/2024", "Yes"})});
    WindowRecords::ChooseView(*window, 2);
    ModalDriver::WhenModalOpens([&](QDialog& opened) {
        auto& dialog = static_cast<windowAddSub&>(opened);
        QVERIFY(!window->lblWorking->isHidden());
        QTest::keyClicks(dialog.input_name, "Music");
        dialog.input_cost->setText("$10");
        dialog.input_billingCycle->setCurrentIndex(1);  // Monthly
        dialog.input_expires->setCurrentIndex(1);       // No
        dialog.input_purchaseDate->SetMonth(1);
        dialog.input_purchaseDate->SetDay(3);
        dialog.input_purchaseDate->SetYear(2024);
        dialog.input_autoRenews->SetMonth(2);
        dialog.input_autoRenews->SetDay(3);
        dialog.input_autoRenews->SetYear(2024);
        QTest::keyClick(dialog.input_name, Qt::Key_Enter);
    });
    window->button_addSub->click();

    const RecordList& all = window->Book().SubsMasterData();
    QCOMPARE(all.size(), std::size_t(2));
    const RecordPtr added = all.back();
    QCOMPARE(Fields(*added),
             (QStringList{"Music", "-Choose-", "", "", "$10.00", "Monthly", "03/03/2024", "04/03/2024", "No"}));
    // The new row joins the list as shown, rolled and counted like every other.
    QCOMPARE(window->listBox_subs->RowCount(), 2);
    QCOMPARE(window->listBox_subs->Model().Record(1), added);
    QCOMPARE(window->txtStillDue->text(), QString("$3.00"));
    QCOMPARE(window->txtDueNext->text(), QString("$10.00"));
    QVERIFY(window->Book().UpdatedData());
    QVERIFY(!window->lblWorking->isVisible());
    QVERIFY(prompts.messages.isEmpty());
}

void TestEditingFlows::cancelledAddAddsNothingButStillRolls()
{
    const RecordPtr stale = Record({"Old", "Bill", "", "", "$1.00", "Monthly", "01/05/2024", "02/05/2024", "No"});
    WindowRecords::Adopt(*window, {stale});
    clock.set({{2024, 4, 10}, 9 * 3600});  // a month later, with the window still open
    ModalDriver::WhenModalOpens([&](QDialog& opened) {
        auto& dialog = static_cast<windowAddSub&>(opened);
        QTest::keyClicks(dialog.input_name, "Not added");
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    window->button_addSub->click();
    QCOMPARE(window->Book().SubsMasterData(), RecordList{stale});
    QCOMPARE(window->listBox_subs->RowCount(), 1);
    QCOMPARE(stale->field(7), std::string_view("05/05/2024"));  // the roll-forward ran all the same
    QVERIFY(!window->lblWorking->isVisible());
}

void TestEditingFlows::editNeedsASelection()
{
    WindowRecords::Adopt(*window, {Record({"Netflix"})});
    window->button_editSub->click();
    QCOMPARE(prompts.messages, QStringList{"Select a row first."});
    QVERIFY(!window->Book().UpdatedData());
}

void TestEditingFlows::editChangesTheSameRecordInPlace()
{
    const RecordPtr before = Record({"Before"});
    const RecordPtr edited =
        Record({"Music", "Streaming", "Apple", "Apple", "$10.99", "Monthly", "02/29/2024", "03/29/2024", "Yes", "kept"});
    const RecordPtr after = Record({"After"});
    WindowRecords::Adopt(*window, {before, edited, after});
    WindowRecords::ChooseView(*window, 1);  // shows only Music, of the three
    QCOMPARE(window->listBox_subs->RowCount(), 1);
    window->listBox_subs->SelectRow(0);
    ModalDriver::WhenModalOpens([&](QDialog& opened) {
        auto& dialog = static_cast<windowEditSub&>(opened);
        QCOMPARE(dialog.input_name->text(), QString("Music"));
        dialog.input_cost->selectAll();
        QTest::keyClicks(dialog.input_cost, "9.5");
        QTest::keyClick(dialog.input_name, Qt::Key_Return);
    });
    window->button_editSub->click();

    QCOMPARE(window->Book().SubsMasterData(), (RecordList{before, edited, after}));  // same entries, same places
    QCOMPARE(Fields(*edited), (QStringList{"Music", "Streaming", "Apple", "Apple", "$9.50", "Monthly", "02/29/2024",
                                           "03/29/2024", "Yes", "kept"}));
    QCOMPARE(Fields(*before).join(""), QString("Before"));  // untouched but for the padding of every load
    QCOMPARE(window->listBox_subs->RowCount(), 3);  // every record shown again
    QCOMPARE(window->popRecordsShowing->currentIndex(), 0);
    QVERIFY(window->Book().UpdatedData());
    QCOMPARE(window->txtStillDue->text(), QString("$9.50"));
}

void TestEditingFlows::editSelectsTheEditedRow_data()
{
    QTest::addColumn<QString>("arrangement");
    QTest::newRow("file order") << "";
    QTest::newRow("sorted by name") << "sorted";
    QTest::newRow("narrowed to this month") << "narrowed";
}

void TestEditingFlows::editSelectsTheEditedRow()
{
    QFETCH(QString, arrangement);
    WindowRecords::Adopt(*window, {Record({"Zulu", "", "", "", "$1.00", "", "", "05/01/2024", "Yes"}),
                                   Record({"Mike", "", "", "", "$2.00", "", "", "03/20/2024", "Yes"}),
                                   Record({"Alpha", "", "", "", "$4.00", "", "", "06/01/2024", "Yes"})});
    int row = 1;  // Mike
    if (arrangement == "sorted") {
        window->listBox_subs->sortByColumn(0, Qt::AscendingOrder);
        row = 1;  // Alpha, Mike, Zulu
    } else if (arrangement == "narrowed") {
        WindowRecords::ChooseView(*window, 2);
        row = 0;
    }
    QCOMPARE(window->listBox_subs->CellText(row, 0), QString("Mike"));
    window->listBox_subs->SelectRow(row);
    ModalDriver::WhenModalOpens([&](QDialog& opened) {
        auto& dialog = static_cast<windowEditSub&>(opened);
        dialog.input_name->setText("Mike Plus");
        QTest::keyClick(dialog.input_name, Qt::Key_Return);
    });
    window->button_editSub->click();
    const int selected = window->listBox_subs->SelectedRowIndex();
    QVERIFY(selected >= 0);
    QCOMPARE(window->listBox_subs->CellText(selected, 0), QString("Mike Plus"));
}

void TestEditingFlows::cancelledEditChangesNothing()
{
    const RecordPtr kept = Record({"Kept", "Bill", "", "", "$5.00", "Monthly", "02/03/2024", "04/03/2024", "Yes"});
    WindowRecords::Adopt(*window, {kept});
    window->listBox_subs->SelectRow(0);
    ModalDriver::WhenModalOpens([&](QDialog& opened) {
        auto& dialog = static_cast<windowEditSub&>(opened);
        QTest::keyClicks(dialog.input_name, "Changed");
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    window->button_editSub->click();
    QCOMPARE(Fields(*kept).at(0), QString("Kept"));
    QVERIFY(!window->Book().UpdatedData());
    QCOMPARE(window->txtDueNext->text(), QString("$5.00"));
    QVERIFY(prompts.messages.isEmpty());
}

void TestEditingFlows::editThatChangesNothingAsksNothingOnClose()
{
    WindowRecords::Adopt(*window, {Record({"Kept", "Bill", "", "", "$5.00", "Monthly", "02/03/2024", "04/03/2024", "Yes"})});
    window->listBox_subs->SelectRow(0);
    ModalDriver::WhenModalOpens([](QDialog& opened) {
        auto& dialog = static_cast<windowEditSub&>(opened);
        QTest::keyClick(dialog.input_name, Qt::Key_Return);  // "Edit" with nothing changed
    });
    window->button_editSub->click();
    QVERIFY(!window->Book().UpdatedData());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(window->close());
    QCOMPARE(prompts.unsavedQuestions, 0);
}

void TestEditingFlows::groupedCostIsAddedAndCounted()
{
    ModalDriver::WhenModalOpens([](QDialog& opened) {
        auto& dialog = static_cast<windowAddSub&>(opened);
        QTest::keyClicks(dialog.input_name, "Laptop");
        dialog.input_cost->selectAll();
        QTest::keyClicks(dialog.input_cost, "$1,249.99");
        dialog.input_autoRenews->SetDay(20);
        QTest::keyClick(dialog.input_name, Qt::Key_Return);
    });
    window->button_addSub->click();
    QCOMPARE(window->Book().SubsMasterData().size(), std::size_t(1));
    QCOMPARE(window->Book().SubsMasterData().back()->field(4), std::string_view("$1249.99"));
    QCOMPARE(window->txtStillDue->text(), QString("$1249.99"));
}

void TestEditingFlows::costThatIsNoAmountKeepsTheDialogOpen()
{
    bool stillOpen = false;
    ModalDriver::WhenModalOpens([&](QDialog& opened) {
        auto& dialog = static_cast<windowAddSub&>(opened);
        QTest::keyClicks(dialog.input_name, "Gym");
        dialog.input_cost->selectAll();
        QTest::keyClicks(dialog.input_cost, "twelve");
        QTest::keyClick(dialog.input_name, Qt::Key_Return);
        stillOpen = dialog.isVisible() && dialog.input_cost->text() == "twelve";
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    window->button_addSub->click();
    QVERIFY(stillOpen);
    QCOMPARE(prompts.messages, QStringList{"Enter the cost as an amount, for example 9.99 or 1,249.99."});
    QVERIFY(window->Book().SubsMasterData().empty());
}

void TestEditingFlows::removeNeedsASelection()
{
    WindowRecords::Adopt(*window, {Record({"Netflix"})});
    window->button_removeSub->click();
    QCOMPARE(prompts.messages, QStringList{"Select a subscription to delete."});
    QCOMPARE(window->Book().SubsMasterData().size(), std::size_t(1));
    QVERIFY(!window->Book().UpdatedData());
}

void TestEditingFlows::duplicatesGoOneAtATime()
{
    // Same name, platform and gateway; only the cost tells them apart.
    const RecordPtr first = Record({"Music", "Streaming", "Apple", "Apple", "$1.00"});
    const RecordPtr second = Record({"Music", "Streaming", "Apple", "Apple", "$2.00"});
    const RecordPtr third = Record({"Music", "Streaming", "Apple", "Apple", "$3.00"});
    WindowRecords::Adopt(*window, {first, second, third});
    window->listBox_subs->SelectRow(1);
    window->button_removeSub->click();
    QCOMPARE(window->Book().SubsMasterData(), (RecordList{first, third}));
    QCOMPARE(window->listBox_subs->CellText(1, 4), QString("$3.00"));
    QCOMPARE(window->listBox_subs->SelectedRowIndex(), 1);  // the next row takes the selection
    QVERIFY(window->Book().UpdatedData());

    window->button_removeSub->click();  // goes on with the row now selected, the last one
    QCOMPARE(window->Book().SubsMasterData(), RecordList{first});
    QCOMPARE(window->listBox_subs->SelectedRowIndex(), 0);
    window->button_removeSub->click();
    QVERIFY(window->Book().SubsMasterData().empty());
    QCOMPARE(window->listBox_subs->SelectedRowIndex(), -1);
    QVERIFY(prompts.messages.isEmpty());
}

void TestEditingFlows::removalUnderANarrowedView()
{
    WindowRecords::Adopt(*window, {Record({"A", "", "", "", "$1.00", "", "", "03/20/2024", "Yes"}),
                                   Record({"B", "", "", "", "$2.00", "", "", "03/25/2024", "Yes"}),
                                   Record({"C", "", "", "", "$4.00", "", "", "01/01/2024", "Yes"}),
                                   Record({"D", "", "", "", "$8.00", "", "", "06/01/2024", "Yes"}),
                                   Record({"E", "", "", "", "$16.00", "", "", "03/01/2024", "Yes"})});
    WindowRecords::ChooseView(*window, 2);
    QCOMPARE(window->listBox_subs->RowCount(), 2);
    window->listBox_subs->SelectRow(0);
    window->button_removeSub->click();
    QCOMPARE(window->Book().SubsMasterData().size(), std::size_t(4));
    QCOMPARE(window->listBox_subs->RowCount(), 1);
    QCOMPARE(window->listBox_subs->CellText(0, 0), QString("B"));
    // The totals take every subscription, whatever the list shows.
    QCOMPARE(window->txtStillDue->text(), QString("$2.00"));
}

void TestEditingFlows::removalAfterSortingTakesTheSelectedRow()
{
    const RecordPtr zulu = Record({"Zulu"}), alpha = Record({"Alpha"}), mike = Record({"Mike"});
    WindowRecords::Adopt(*window, {zulu, alpha, mike});
    window->listBox_subs->sortByColumn(0, Qt::AscendingOrder);
    window->listBox_subs->SelectRow(0);  // Alpha
    window->button_removeSub->click();
    QCOMPARE(window->Book().SubsMasterData(), (RecordList{zulu, mike}));
    // Undo puts it back at its place in the file, not at its row in the sorted list.
    window->Actions().undo->trigger();
    QCOMPARE(window->Book().SubsMasterData(), (RecordList{zulu, alpha, mike}));
}

QTEST_MAIN(TestEditingFlows)
#include "tst_EditingFlows.moc"
