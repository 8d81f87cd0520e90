/*
 * Works the main window as a user would, by buttons, actions and keys, and then compares the
 * book's records, the list and the total fields. A button or action that opens a dialog does not
 * return until the dialog closes, so each test first hands ModalDriver the code that fills in and
 * closes it. Every test gets its own window, with the clock at 10 March 2024, and the expected
 * dates and totals all follow from that day. Questions and messages go to scripted prompts, which
 * record what was said.
 */
#include "CustomButton.h"
#include "DateControl.h"
#include "ModalDriver.h"
#include "WindowFixture.h"
#include "WindowRecords.h"
#include "windowAddSub.h"
#include "windowEditSub.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <optional>

using WindowRecords::Fields;
using WindowRecords::Record;

// Adding, editing and deleting through the main window: what reaches the book, the list and
// the totals, wherever the list stands.
class TestEditingFlows : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init and cleanup around each test function, and around each data row of those
    // that have rows.
    void init();
    void cleanup();
    void addedRecordReachesBookAndList();
    void cancelledAddAddsNothingButStillRolls();
    void otherCycleIsAskedForAndRolls_data();
    void otherCycleIsAskedForAndRolls();
    void editNeedsASelection();
    void editChangesTheSameRecordInPlace();
    void editSelectsTheEditedRow_data();
    void editSelectsTheEditedRow();
    void changedRowIsSelectedInSightWithTheKeyboard_data();
    void changedRowIsSelectedInSightWithTheKeyboard();
    void cancelledEditChangesNothing();
    void editThatChangesNothingAsksNothingOnClose();
    void groupedCostIsAddedAndCounted();
    void costThatIsNoAmountKeepsTheDialogOpen();
    void removeNeedsASelection();
    void duplicatesGoOneAtATime();
    void removalUnderANarrowedView();
    void removalAfterSortingTakesTheSelectedRow();

private:
    // Optional so that init can build a window and cleanup can destroy it while the test object
    // lives on.
    std::optional<WindowFixture<>> fixture;
};

void TestEditingFlows::init()
{
    // 10 March 2024 at 14:00. Moving this day changes which rows count as due this month or next,
    // and how far stale dates roll.
    fixture.emplace(LocalDateTime{{2024, 3, 10}, 14 * 3600});
}

void TestEditingFlows::cleanup()
{
    fixture.reset();
}

void TestEditingFlows::addedRecordReachesBookAndList()
{
    WindowRecords::Adopt(*fixture->window,
                         {Record({"Earlier", "Bill", "", "", "$3.00", "Monthly", "", "03/15/2024", "Yes"})});
    // Narrows the list to this month. The row about to be added renews in April, so finding two
    // rows at the end also shows that an add brings the whole list back.
    WindowRecords::ChooseView(*fixture->window, 2);
    ModalDriver::WhenModalOpens([&](QDialog& opened) {
        auto& dialog = static_cast<windowAddSub&>(opened);
        // The window is never shown in this test, so isVisible would be false in any case;
        // isHidden tells whether the label itself has been hidden.
        QVERIFY(!fixture->window->lblWorking->isHidden());
        QTest::keyClicks(dialog.input_name, "Music");
        dialog.input_cost->setText("$10");
        dialog.input_billingCycle->setCurrentIndex(1);  // Monthly
        dialog.input_expires->setCurrentIndex(1);       // No
        // Both dates are entered in the past on purpose. The renewal of 02/03 rolls monthly past
        // 03/03, which is still before 03/10, to 04/03, and the last payment follows to 03/03.
        dialog.input_purchaseDate->SetMonth(1);
        dialog.input_purchaseDate->SetDay(3);
        dialog.input_purchaseDate->SetYear(2024);
        dialog.input_autoRenews->SetMonth(2);
        dialog.input_autoRenews->SetDay(3);
        dialog.input_autoRenews->SetYear(2024);
        QTest::keyClick(dialog.input_name, Qt::Key_Enter);
    });
    fixture->window->button_addSub->click();

    const RecordList& all = fixture->window->Book().SubsMasterData();
    QCOMPARE(all.size(), std::size_t(2));
    const RecordPtr added = all.back();
    // The cost gains its cents, and the choice left alone is stored as the text of its placeholder
    // entry.
    QCOMPARE(Fields(*added),
             (QStringList{"Music", "-Choose-", "", "", "$10.00", "Monthly", "03/03/2024", "04/03/2024", "No"}));
    // The new row joins the list as shown, rolled and counted like every other.
    QCOMPARE(fixture->window->listBox_subs->RowCount(), 2);
    QCOMPARE(fixture->window->listBox_subs->Model().Record(1), added);
    // Earlier renews on 03/15, still ahead in this month, and Music on 04/03, in the next, so each
    // total holds exactly one of the two rows.
    QCOMPARE(fixture->window->txtStillDue->text(), QString("$3.00"));
    QCOMPARE(fixture->window->txtDueNext->text(), QString("$10.00"));
    QVERIFY(fixture->window->Book().UpdatedData());
    QVERIFY(fixture->window->lblWorking->isHidden());
    QVERIFY(fixture->prompts.messages.isEmpty());
}

void TestEditingFlows::cancelledAddAddsNothingButStillRolls()
{
    const RecordPtr stale = Record({"Old", "Bill", "", "", "$1.00", "Monthly", "01/05/2024", "02/05/2024", "No"});
    WindowRecords::Adopt(*fixture->window, {stale});
    // Seen from 04/10, the renewals of 02/05, 03/05 and 04/05 have all gone by, which makes 05/05
    // the date to expect below.
    fixture->clock.set({{2024, 4, 10}, 9 * 3600});  // a month later, with the window still open
    ModalDriver::WhenModalOpens([&](QDialog& opened) {
        auto& dialog = static_cast<windowAddSub&>(opened);
        QTest::keyClicks(dialog.input_name, "Not added");
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    fixture->window->button_addSub->click();
    // Records are compared as pointers here, so this asks for the very same object and not just
    // for equal fields.
    QCOMPARE(fixture->window->Book().SubsMasterData(), RecordList{stale});
    QCOMPARE(fixture->window->listBox_subs->RowCount(), 1);
    QCOMPARE(stale->field(7), std::string_view("05/05/2024"));  // the roll-forward ran all the same
    QVERIFY(fixture->window->lblWorking->isHidden());
}

void TestEditingFlows::otherCycleIsAskedForAndRolls_data()
{
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QStringList>("dates");  // last payment, renewal, as stored
    QTest::addColumn<QString>("cycle");
    // From 02/20/2024, 28 days lead to 03/19, as that February has 29 days; a month leads to
    // 03/20. The one day between them shows which cycle the roll really used.
    QTest::newRow("28 days") << true << QStringList{"02/20/2024", "03/19/2024"} << "Every 28 Days";
    QTest::newRow("cancelled") << false << QStringList{"02/20/2024", "03/20/2024"} << "Monthly";
}

void TestEditingFlows::otherCycleIsAskedForAndRolls()
{
    QFETCH(bool, answered);
    QFETCH(QStringList, dates);
    QFETCH(QString, cycle);
    // An empty optional plays the user who dismisses the question. The answer has to be queued
    // before the dialog opens.
    fixture->prompts.billingCycles.enqueue(answered ? std::optional(BillingCycle::Counted{28, BillingCycle::Period::Days})
                                                    : std::nullopt);
    ModalDriver::WhenModalOpens([&](QDialog& opened) {
        auto& dialog = static_cast<windowAddSub&>(opened);
        QTest::keyClicks(dialog.input_name, "Pills");
        dialog.input_cost->setText("$4");
        // Gives the box a real choice to fall back on, which is what the cancelled row expects to
        // find stored.
        dialog.input_billingCycle->setCurrentIndex(1);  // Monthly
        dialog.input_billingCycle->setFocus();
        // A key press makes the combo box emit its activated signal, as a user's choice does;
        // setCurrentIndex would not.
        QTest::keyClick(dialog.input_billingCycle, Qt::Key_End);  // Other…
        dialog.input_expires->setCurrentIndex(1);  // No
        dialog.input_autoRenews->SetMonth(2);
        dialog.input_autoRenews->SetDay(20);
        QTest::keyClick(dialog.input_name, Qt::Key_Enter);
    });
    fixture->window->button_addSub->click();

    // Without this the cancelled row would also pass if the question had never been asked, since
    // Monthly was already chosen.
    QVERIFY(fixture->prompts.EveryAnswerTaken());
    const RecordList& all = fixture->window->Book().SubsMasterData();
    QCOMPARE(all.size(), std::size_t(1));
    QCOMPARE(Fields(*all.front()), (QStringList{"Pills", "-Choose-", "", "", "$4.00", cycle, dates.at(0), dates.at(1),
                                                "No"}));
    QVERIFY(fixture->prompts.messages.isEmpty());
}

void TestEditingFlows::editNeedsASelection()
{
    WindowRecords::Adopt(*fixture->window, {Record({"Netflix"})});
    // No dialog handler is set up, because the click is expected to end in a message and not in a
    // dialog.
    fixture->window->button_editSub->click();
    QCOMPARE(fixture->prompts.messages, QStringList{"Select a row first."});
    QVERIFY(!fixture->window->Book().UpdatedData());
}

void TestEditingFlows::editChangesTheSameRecordInPlace()
{
    const RecordPtr before = Record({"Before"});
    // Carries a tenth field beyond the nine that the dialogs fill, to see that an edit leaves it
    // alone.
    const RecordPtr edited =
        Record({"Music", "Streaming", "Apple", "Apple", "$10.99", "Monthly", "02/29/2024", "03/29/2024", "Yes", "kept"});
    const RecordPtr after = Record({"After"});
    WindowRecords::Adopt(*fixture->window, {before, edited, after});
    // Row 0 of the narrowed list is the second record of the book, so an edit that took the row
    // number for a place in the book would change the wrong one.
    WindowRecords::ChooseView(*fixture->window, 1);  // shows only Music, of the three
    QCOMPARE(fixture->window->listBox_subs->RowCount(), 1);
    fixture->window->listBox_subs->SelectRow(0);
    ModalDriver::WhenModalOpens([&](QDialog& opened) {
        auto& dialog = static_cast<windowEditSub&>(opened);
        QCOMPARE(dialog.input_name->text(), QString("Music"));
        // Selecting first makes the typed text replace the old price; without it the keys would
        // add to it.
        dialog.input_cost->selectAll();
        QTest::keyClicks(dialog.input_cost, "9.5");
        QTest::keyClick(dialog.input_name, Qt::Key_Return);
    });
    fixture->window->button_editSub->click();

    // Pointers again: the edit must write into the existing record, not put a new one in its
    // place.
    QCOMPARE(fixture->window->Book().SubsMasterData(),
             (RecordList{before, edited, after}));  // same entries, same places
    // The fields after the ninth kept, the old price and the new one noted.
    QCOMPARE(Fields(*edited), (QStringList{"Music", "Streaming", "Apple", "Apple", "$9.50", "Monthly", "02/29/2024",
                                           "03/29/2024", "Yes", "kept", "price=02/29/2024 $10.99",
                                           "price=03/10/2024 $9.50"}));
    QCOMPARE(Fields(*before).join(""), QString("Before"));  // untouched but for the padding of every load
    QCOMPARE(fixture->window->listBox_subs->RowCount(), 3);  // every record shown again
    QCOMPARE(fixture->window->popRecordsShowing->currentIndex(), 0);
    QVERIFY(fixture->window->Book().UpdatedData());
    // The renewal of 03/29 is still to come this month, and the two other rows have no cost to
    // add.
    QCOMPARE(fixture->window->txtStillDue->text(), QString("$9.50"));
}

void TestEditingFlows::editSelectsTheEditedRow_data()
{
    QTest::addColumn<QString>("arrangement");
    // An empty arrangement matches neither branch in the test and leaves the list as adopted.
    QTest::newRow("file order") << "";
    QTest::newRow("sorted by name") << "sorted";
    QTest::newRow("narrowed to this month") << "narrowed";
}

void TestEditingFlows::editSelectsTheEditedRow()
{
    QFETCH(QString, arrangement);
    // Mike is the only row that renews in March, so the narrowed list holds it alone, at row 0.
    WindowRecords::Adopt(*fixture->window, {Record({"Zulu", "", "", "", "$1.00", "", "", "05/01/2024", "Yes"}),
                                            Record({"Mike", "", "", "", "$2.00", "", "", "03/20/2024", "Yes"}),
                                            Record({"Alpha", "", "", "", "$4.00", "", "", "06/01/2024", "Yes"})});
    int row = 1;  // Mike
    if (arrangement == "sorted") {
        fixture->window->listBox_subs->sortByColumn(0, Qt::AscendingOrder);
        row = 1;  // Alpha, Mike, Zulu
    } else if (arrangement == "narrowed") {
        WindowRecords::ChooseView(*fixture->window, 2);
        row = 0;
    }
    // Checks the starting point, so that a wrong row fails here and not as a puzzling result after
    // the edit.
    QCOMPARE(fixture->window->listBox_subs->CellText(row, 0), QString("Mike"));
    fixture->window->listBox_subs->SelectRow(row);
    ModalDriver::WhenModalOpens([&](QDialog& opened) {
        auto& dialog = static_cast<windowEditSub&>(opened);
        dialog.input_name->setText("Mike Plus");
        QTest::keyClick(dialog.input_name, Qt::Key_Return);
    });
    fixture->window->button_editSub->click();
    // Asked for afresh, as the row may have moved: an edit shows every record again, which takes
    // Mike from row 0 of the narrowed list to row 1 of the full one.
    const int selected = fixture->window->listBox_subs->SelectedRowIndex();
    QVERIFY(selected >= 0);
    QCOMPARE(fixture->window->listBox_subs->CellText(selected, 0), QString("Mike Plus"));
}

void TestEditingFlows::changedRowIsSelectedInSightWithTheKeyboard_data()
{
    // One or more steps parted by a comma and a space, carried out in that order on the same
    // window.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("shown");  // the row then selected; none when the change took it away
    QTest::newRow("add") << "add" << "Newest";
    QTest::newRow("undo of an add") << "add, undo" << "";
    QTest::newRow("redo of an add") << "add, undo, redo" << "Newest";
    QTest::newRow("edit") << "edit" << "Edited";
    // The edit renames the last row, so its undo must select that row under its old name.
    QTest::newRow("undo of an edit") << "edit, undo" << "Row 59";
}

void TestEditingFlows::changedRowIsSelectedInSightWithTheKeyboard()
{
    QFETCH(QString, change);
    QFETCH(QString, shown);
    RecordList rows;
    for (int i = 0; i < 60; ++i)  // more than the list shows at once
        rows.push_back(Record({"Row " + std::to_string(i)}));
    WindowRecords::Adopt(*fixture->window, rows);
    windowMain& window = *fixture->window;
    // Most tests here leave the window hidden, but scrolling and keyboard focus need one that is
    // laid out and active. Activation arrives later through the event loop, hence the wait.
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Each step starts away from the row, with the keyboard elsewhere.
    auto awayFromTheRow = [&] {
        // Leaves selection, scroll position and focus all wrong, so that the checks at the end can
        // pass only if the last step itself put them right.
        window.listBox_subs->SelectRow(0);
        window.listBox_subs->scrollToTop();
        window.popRecordsShowing->setFocus();
    };

    const QStringList steps = change.split(", ");
    for (const QString& step : steps) {
        awayFromTheRow();
        // Has to come after awayFromTheRow, which selects row 0; the edit works on whichever row
        // is selected.
        if (step == "edit")
            window.listBox_subs->SelectRow(59);
        if (step == "add" || step == "edit") {
            ModalDriver::WhenModalOpens([step](QDialog& dialog) {
                // The add and the edit dialog are both reached through SubscriptionDialog, so one
                // handler serves the two.
                QLineEdit* name = static_cast<SubscriptionDialog&>(dialog).input_name;
                name->setText(step == "add" ? "Newest" : "Edited");
                QTest::keyClick(name, Qt::Key_Return);
            });
            (step == "add" ? window.Actions().add : window.Actions().edit)->trigger();
        } else {
            (step == "undo" ? window.Actions().undo : window.Actions().redo)->trigger();
        }
    }

    // The window's own keyboard focus, which it has again once active.
    QCOMPARE(window.focusWidget(), static_cast<QWidget*>(window.listBox_subs));
    // Undoing the add takes the new row away again, which leaves the sixty adopted ones and no
    // changed row to look for.
    if (shown.isEmpty()) {
        QCOMPARE(window.listBox_subs->RowCount(), 60);
        return;
    }
    const int row = window.listBox_subs->SelectedRowIndex();
    QVERIFY(row >= 0);
    QCOMPARE(window.listBox_subs->CellText(row, 0), shown);
    // Qt keeps the current cell apart from the selection, and the arrow keys start from the
    // current one, so the two have to agree.
    const QModelIndex current = window.listBox_subs->currentIndex();
    QCOMPARE(current.row(), row);
    // The cell must lie wholly inside the visible part of the list; one cut off at the edge would
    // fail.
    QVERIFY(window.listBox_subs->viewport()->rect().contains(window.listBox_subs->visualRect(current)));
    QVERIFY(fixture->prompts.messages.isEmpty());
}

void TestEditingFlows::cancelledEditChangesNothing()
{
    // The renewal lies ahead of the clock, so no roll is due that could mark the book as changed
    // by itself.
    const RecordPtr kept = Record({"Kept", "Bill", "", "", "$5.00", "Monthly", "02/03/2024", "04/03/2024", "Yes"});
    WindowRecords::Adopt(*fixture->window, {kept});
    fixture->window->listBox_subs->SelectRow(0);
    ModalDriver::WhenModalOpens([&](QDialog& opened) {
        auto& dialog = static_cast<windowEditSub&>(opened);
        QTest::keyClicks(dialog.input_name, "Changed");
        // Sent after typing, so there is an entry to throw away; the record, the changed flag and
        // the total must all show no trace of it.
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    fixture->window->button_editSub->click();
    QCOMPARE(Fields(*kept).at(0), QString("Kept"));
    QVERIFY(!fixture->window->Book().UpdatedData());
    QCOMPARE(fixture->window->txtDueNext->text(), QString("$5.00"));
    QVERIFY(fixture->prompts.messages.isEmpty());
}

void TestEditingFlows::editThatChangesNothingAsksNothingOnClose()
{
    WindowRecords::Adopt(*fixture->window,
                         {Record({"Kept", "Bill", "", "", "$5.00", "Monthly", "02/03/2024", "04/03/2024", "Yes"})});
    fixture->window->listBox_subs->SelectRow(0);
    ModalDriver::WhenModalOpens([](QDialog& opened) {
        auto& dialog = static_cast<windowEditSub&>(opened);
        QTest::keyClick(dialog.input_name, Qt::Key_Return);  // "Edit" with nothing changed
    });
    fixture->window->button_editSub->click();
    QVERIFY(!fixture->window->Book().UpdatedData());
    fixture->window->show();
    // Waits until the window is really on screen, so that the close that follows is that of an
    // open window.
    QVERIFY(QTest::qWaitForWindowExposed(fixture->window.get()));
    QVERIFY(fixture->window->close());
    // The close must go through without the question about unsaved changes, which an edit that
    // stored equal values as a change would bring up.
    QCOMPARE(fixture->prompts.unsavedQuestions, 0);
}

void TestEditingFlows::groupedCostIsAddedAndCounted()
{
    ModalDriver::WhenModalOpens([](QDialog& opened) {
        auto& dialog = static_cast<windowAddSub&>(opened);
        QTest::keyClicks(dialog.input_name, "Laptop");
        // Replaces whatever the field holds when the dialog opens.
        dialog.input_cost->selectAll();
        QTest::keyClicks(dialog.input_cost, "$1,249.99");
        // Only the day is set. The month and year the dialog starts with must be the clock's, as
        // the amount is expected among those still due this month.
        dialog.input_autoRenews->SetDay(20);
        QTest::keyClick(dialog.input_name, Qt::Key_Return);
    });
    fixture->window->button_addSub->click();
    QCOMPARE(fixture->window->Book().SubsMasterData().size(), std::size_t(1));
    // The thousands comma is accepted on entry but not stored, and the total reads the amount as
    // 1249.99 and not as 1.
    QCOMPARE(fixture->window->Book().SubsMasterData().back()->field(4), std::string_view("$1249.99"));
    QCOMPARE(fixture->window->txtStillDue->text(), QString("$1249.99"));
}

void TestEditingFlows::costThatIsNoAmountKeepsTheDialogOpen()
{
    // Starts as false, so the test also fails if the dialog never opens.
    bool stillOpen = false;
    ModalDriver::WhenModalOpens([&](QDialog& opened) {
        auto& dialog = static_cast<windowAddSub&>(opened);
        QTest::keyClicks(dialog.input_name, "Gym");
        dialog.input_cost->selectAll();
        QTest::keyClicks(dialog.input_cost, "twelve");
        QTest::keyClick(dialog.input_name, Qt::Key_Return);
        // Noted while the handler runs, since the dialog is gone once the click returns. The text
        // must still be there for the user to correct.
        stillOpen = dialog.isVisible() && dialog.input_cost->text() == "twelve";
        // The refused entry leaves the dialog open, and the click on the add button would not
        // return without this.
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    fixture->window->button_addSub->click();
    QVERIFY(stillOpen);
    QCOMPARE(fixture->prompts.messages, QStringList{"Enter the cost as an amount, for example 9.99 or 1,249.99."});
    QVERIFY(fixture->window->Book().SubsMasterData().empty());
}

void TestEditingFlows::removeNeedsASelection()
{
    WindowRecords::Adopt(*fixture->window, {Record({"Netflix"})});
    fixture->window->button_removeSub->click();
    QCOMPARE(fixture->prompts.messages, QStringList{"Select a subscription to delete."});
    // The message alone is not enough: nothing may have been removed, nor the book marked as
    // changed.
    QCOMPARE(fixture->window->Book().SubsMasterData().size(), std::size_t(1));
    QVERIFY(!fixture->window->Book().UpdatedData());
}

void TestEditingFlows::duplicatesGoOneAtATime()
{
    // Same name, platform and gateway; only the cost tells them apart.
    const RecordPtr first = Record({"Music", "Streaming", "Apple", "Apple", "$1.00"});
    const RecordPtr second = Record({"Music", "Streaming", "Apple", "Apple", "$2.00"});
    const RecordPtr third = Record({"Music", "Streaming", "Apple", "Apple", "$3.00"});
    WindowRecords::Adopt(*fixture->window, {first, second, third});
    // Takes the middle one of three, so a removal that looked for the first record of that name
    // would take the wrong one.
    fixture->window->listBox_subs->SelectRow(1);
    fixture->window->button_removeSub->click();
    QCOMPARE(fixture->window->Book().SubsMasterData(), (RecordList{first, third}));
    QCOMPARE(fixture->window->listBox_subs->CellText(1, 4), QString("$3.00"));
    QCOMPARE(fixture->window->listBox_subs->SelectedRowIndex(), 1);  // the next row takes the selection
    QVERIFY(fixture->window->Book().UpdatedData());

    fixture->window->button_removeSub->click();  // goes on with the row now selected, the last one
    QCOMPARE(fixture->window->Book().SubsMasterData(), RecordList{first});
    // With no row after the removed one, the selection steps back to the row before it, and to -1
    // when the list is empty.
    QCOMPARE(fixture->window->listBox_subs->SelectedRowIndex(), 0);
    fixture->window->button_removeSub->click();
    QVERIFY(fixture->window->Book().SubsMasterData().empty());
    QCOMPARE(fixture->window->listBox_subs->SelectedRowIndex(), -1);
    QVERIFY(fixture->prompts.messages.isEmpty());
}

void TestEditingFlows::removalUnderANarrowedView()
{
    // On 10 March only A and B are still to come this month; C and E have gone by and D is in
    // June. Each cost is double the one before, so a total shows exactly which rows went into it,
    // and $2.00 can only be B.
    WindowRecords::Adopt(*fixture->window, {Record({"A", "", "", "", "$1.00", "", "", "03/20/2024", "Yes"}),
                                            Record({"B", "", "", "", "$2.00", "", "", "03/25/2024", "Yes"}),
                                            Record({"C", "", "", "", "$4.00", "", "", "01/01/2024", "Yes"}),
                                            Record({"D", "", "", "", "$8.00", "", "", "06/01/2024", "Yes"}),
                                            Record({"E", "", "", "", "$16.00", "", "", "03/01/2024", "Yes"})});
    WindowRecords::ChooseView(*fixture->window, 2);
    QCOMPARE(fixture->window->listBox_subs->RowCount(), 2);
    fixture->window->listBox_subs->SelectRow(0);
    fixture->window->button_removeSub->click();
    QCOMPARE(fixture->window->Book().SubsMasterData().size(), std::size_t(4));
    // A removal keeps the list narrowed, unlike an add or an edit, which show every record again.
    QCOMPARE(fixture->window->listBox_subs->RowCount(), 1);
    QCOMPARE(fixture->window->listBox_subs->CellText(0, 0), QString("B"));
    // The totals take every subscription, whatever the list shows.
    QCOMPARE(fixture->window->txtStillDue->text(), QString("$2.00"));
}

void TestEditingFlows::removalAfterSortingTakesTheSelectedRow()
{
    // Sorted by name the list reads Alpha, Mike, Zulu, so its row 0 is the second record of the
    // book. Using the row number as a place in the book would delete Zulu.
    const RecordPtr zulu = Record({"Zulu"}), alpha = Record({"Alpha"}), mike = Record({"Mike"});
    WindowRecords::Adopt(*fixture->window, {zulu, alpha, mike});
    fixture->window->listBox_subs->sortByColumn(0, Qt::AscendingOrder);
    fixture->window->listBox_subs->SelectRow(0);  // Alpha
    fixture->window->button_removeSub->click();
    QCOMPARE(fixture->window->Book().SubsMasterData(), (RecordList{zulu, mike}));
    // Undo puts it back at its place in the file, not at its row in the sorted list.
    fixture->window->Actions().undo->trigger();
    QCOMPARE(fixture->window->Book().SubsMasterData(), (RecordList{zulu, alpha, mike}));
}

// Creates a QApplication, which widgets cannot do without. The moc file is included below because
// the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestEditingFlows)
#include "tst_EditingFlows.moc"
