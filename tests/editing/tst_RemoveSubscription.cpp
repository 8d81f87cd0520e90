/*
 * Drives a real main window through its delete button and compares the stored records, the list's
 * rows and selection, the messages and UpdatedData afterwards. Each test starts with a new window
 * built on a fixed clock and scripted prompts, adds its records, picks a row where it needs one
 * and clicks. The list can be sorted or narrowed, so a row number there need not be an index into
 * SubsMasterData.
 */
#include "CustomButton.h"
#include "FixedClock.h"
#include "ScriptedPrompts.h"
#include "WindowRecords.h"
#include "windowMain.h"

#include <QTest>

// Deleting the selected subscription: exactly that one goes, wherever the list stands.
class TestRemoveSubscription : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void needsASelection();
    void duplicatesGoOneAtATime();
    void removalUnderANarrowedView();
    void removalAfterSortingTakesTheSelectedRow();

private:
    FixedClock clock{{{2024, 3, 10}, 14 * 3600}};
    ScriptedPrompts prompts;
    windowMain* window = nullptr;
};

void TestRemoveSubscription::init()
{
    // The window reports into this same object, so assigning a new value empties the messages of
    // the test before. needsASelection compares the whole list of messages and would fail on a
    // leftover.
    prompts = ScriptedPrompts();
    window = new windowMain(clock, prompts);
}

void TestRemoveSubscription::cleanup()
{
    // A removal leaves UpdatedData true; it is lowered here so that the window goes down in the
    // same state after every test.
    window->UpdatedData = false;
    delete window;
}

void TestRemoveSubscription::needsASelection()
{
    // Adding must neither select a row nor raise UpdatedData, or the checks below fail.
    WindowRecords::Add(*window, {WindowRecords::Record({"Netflix"})});
    window->button_removeSub->click();
    QCOMPARE(prompts.messages, QStringList{"Select a subscription to delete."});
    QCOMPARE(window->SubsMasterData.size(), std::size_t(1));
    QVERIFY(!window->UpdatedData);
}

void TestRemoveSubscription::duplicatesGoOneAtATime()
{
    // Same name, platform and gateway; only the cost tells them apart.
    const RecordPtr first = WindowRecords::Record({"Music", "Streaming", "Apple", "Apple", "$1.00"});
    const RecordPtr second = WindowRecords::Record({"Music", "Streaming", "Apple", "Apple", "$2.00"});
    const RecordPtr third = WindowRecords::Record({"Music", "Streaming", "Apple", "Apple", "$3.00"});
    WindowRecords::Add(*window, {first, second, third});
    window->listBox_subs->SelectRow(1);
    window->button_removeSub->click();
    // The lists hold pointers, so this asks for these very records and not for ones that look
    // alike.
    QCOMPARE(window->SubsMasterData, (RecordList{first, third}));
    QCOMPARE(window->listBox_subs->CellText(1, 4), QString("$3.00"));
    QCOMPARE(window->listBox_subs->SelectedRowIndex(), 1);  // the next row takes the selection
    QVERIFY(window->UpdatedData);

    window->button_removeSub->click();  // goes on with the row now selected, the last one
    QCOMPARE(window->SubsMasterData, RecordList{first});
    // No row follows the one removed, so the selection steps back to row 0; once the list is empty
    // it is -1.
    QCOMPARE(window->listBox_subs->SelectedRowIndex(), 0);
    window->button_removeSub->click();
    QVERIFY(window->SubsMasterData.empty());
    QCOMPARE(window->listBox_subs->SelectedRowIndex(), -1);
    QVERIFY(prompts.messages.isEmpty());
}

void TestRemoveSubscription::removalUnderANarrowedView()
{
    // Each cost doubles the one before, so a total tells which records went into it: $2.00 is B
    // alone, $3.00 would mean A is still counted.
    WindowRecords::Add(*window, {WindowRecords::Record({"A", "", "", "", "$1.00", "", "", "03/20/2024", "Yes"}),
                WindowRecords::Record({"B", "", "", "", "$2.00", "", "", "03/25/2024", "Yes"}),
                WindowRecords::Record({"C", "", "", "", "$4.00", "", "", "01/01/2024", "Yes"}),
                WindowRecords::Record({"D", "", "", "", "$8.00", "", "", "06/01/2024", "Yes"}),
                WindowRecords::Record({"E", "", "", "", "$16.00", "", "", "03/01/2024", "Yes"})});
    window->popRecordsShowing->setCurrentIndex(2);
    window->popRecordsShowing_SelectionChanged(2);
    QCOMPARE(window->listBox_subs->RowCount(), 2);
    window->listBox_subs->SelectRow(0);
    window->button_removeSub->click();
    // One row is left in the list but four records in the master data: the narrowed view hides
    // records without dropping them.
    QCOMPARE(window->SubsMasterData.size(), std::size_t(4));
    QCOMPARE(window->listBox_subs->RowCount(), 1);
    QCOMPARE(window->listBox_subs->CellText(0, 0), QString("B"));
    // The totals take every subscription, whatever the list shows.
    QCOMPARE(window->txtStillDue->text(), QString("$2.00"));
}

void TestRemoveSubscription::removalAfterSortingTakesTheSelectedRow()
{
    const RecordPtr zulu = WindowRecords::Record({"Zulu"}), alpha = WindowRecords::Record({"Alpha"}), mike = WindowRecords::Record({"Mike"});
    WindowRecords::Add(*window, {zulu, alpha, mike});
    window->listBox_subs->sortByColumn(0, Qt::AscendingOrder);
    window->listBox_subs->SelectRow(0);  // Alpha
    window->button_removeSub->click();
    // Alpha is row 0 of the sorted list but index 1 of the master data, so using the row as an
    // index would take Zulu. The result also shows that sorting the list leaves the stored order
    // alone.
    QCOMPARE(window->SubsMasterData, (RecordList{zulu, mike}));
}

QTEST_MAIN(TestRemoveSubscription)
#include "tst_RemoveSubscription.moc"
