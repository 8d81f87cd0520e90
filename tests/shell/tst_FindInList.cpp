/*
 * Drives a main window with simulated keys and triggered actions, then compares the names its list
 * shows with the rows expected for the text typed and the view chosen. A window, its scripted
 * prompts and its files live in one fixture, built anew before each test and torn down after it,
 * so no search or view carries over. Most tests start by loading the same five-row data file; the
 * last hands the window a generated list instead, long enough for the search to wait for a pause
 * in the typing.
 */
#include "../support/TestFiles.h"
#include "CsvReader.h"
#include "FindField.h"
#include "WindowFixture.h"
#include "WindowRecords.h"
#include "WorkbookDump.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTest>

#include <optional>

namespace {

// On 10 March 2024 "Due Next Month" shows Netflix, Water, Gym and the café; "Due This Month"
// Netflix, Gym and the café.
const QByteArray subscriptions = "Netflix\tStreaming\tBrowser\tCredit "
                                 "Card\t$15.49\tMonthly\t02/18/2024\t03/18/2024\tNo\n"
                                 "Water\tBill\tCity\tDebit "
                                 "Card\t$46.75\tMonthly\t03/09/2024\t04/09/2024\tYes\n"
                                 "Gym\tFitness\tGymCo\tDebit "
                                 "Card\t$30.00\tMonthly\t02/12/2024\t03/12/2024\tNo\n"
                                 "Insurance\tBill\tAcme\tDebit "
                                 "Card\t$80.00\tAnnually\t06/01/2023\t06/01/2024\tYes\n"
                                 "Caf\xC3\xA9 "
                                 "Corner\tFood\tShop\tCard\t$4.50\tMonthly\t02/28/2024\t03/28/2024\tNo\n";

// The escapes are the two UTF-8 bytes of é, so the name is decoded explicitly to equal the text
// the window shows.
const QString Cafe = QString::fromUtf8("Caf\xC3\xA9 Corner");
// These lists are compared in order, so they follow the order of the rows in the data above.
const QStringList Everyone{"Netflix", "Water", "Gym", "Insurance", Cafe};
// Water belongs here with its 04/09/2024 date; Insurance, due 06/01/2024, is the one row left out.
const QStringList NextMonth{"Netflix", "Water", "Gym", Cafe};

QStringList csvNames(const QString& path)
{
    QStringList list;
    for (const RecordPtr& record : CsvReader::ReadFile(path).records)
        list.append(QString::fromStdString(std::string(record->field(0))));
    return list;
}

}  // namespace

// Typing in the menu bar's search field narrows the list, as a user meets it.
class TestFindInList : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void ctrlFPutsTheKeyboardInTheNamedField();
    void typingNarrowsTheViewsRows_data();
    void typingNarrowsTheViewsRows();
    void escapeBringsTheViewsRowsBack();
    void emptyingTheFieldBringsTheViewsRowsBack();
    void loadingAFileEmptiesTheField();
    void exportsTakeWhatAViewWould();
    void aLongListIsSearchedAfterAPause();

private:
    void load();

    // Optional, so that init can build the window and cleanup can destroy it around every test.
    std::optional<WindowFixture<>> fixture;
};

void TestFindInList::init()
{
    // The time is given in seconds: 14 * 3600 is two in the afternoon. The rows expected of the
    // due views depend on this date.
    fixture.emplace(LocalDateTime{{2024, 3, 10}, 14 * 3600});
}

void TestFindInList::cleanup()
{
    // Asked before the reset, which destroys the prompts, and verified after it: a failing
    // QVERIFY2 returns at once and would otherwise leave the window standing.
    const bool everyAnswerTaken = fixture->prompts.EveryAnswerTaken();
    fixture.reset();
    QVERIFY2(everyAnswerTaken, "every scripted answer was asked for");
}

void TestFindInList::load()
{
    TestFiles::Write(fixture->FilePath("subs.msd"), subscriptions);
    fixture->window->LoadSubsFromCommandLine(fixture->FilePath("subs.msd"));
    QCOMPARE(WindowRecords::ShownNames(*fixture->window), Everyone);
}

void TestFindInList::ctrlFPutsTheKeyboardInTheNamedField()
{
    windowMain& window = *fixture->window;
    QCOMPARE(window.findField->parentWidget(), window.menuRow);
    QCOMPARE(window.findField->placeholderText(), QString("Find (Ctrl+F)"));
    QVERIFY(!window.findField->accessibleName().isEmpty());
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The list must have the keyboard first, or finding it in the field afterwards would not show
    // that Ctrl+F moved it.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window.listBox_subs));
    QTest::keySequence(&window, QKeySequence("Ctrl+F"));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window.findField));
}

void TestFindInList::typingNarrowsTheViewsRows_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<bool>("viewFirst");  // the view chosen before the typing, or after
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("Net") << 0 << true << "Net" << QStringList{"Netflix"};
    QTest::newRow("any field, any case") << 0 << true << "bILL" << QStringList{"Water", "Insurance"};
    QTest::newRow("a cost") << 0 << true << "30.0" << QStringList{"Gym"};
    QTest::newRow("without the accent") << 0 << true << "cafe" << QStringList{Cafe};
    QTest::newRow("nothing") << 0 << true << "Hulu" << QStringList{};
    // "ness" occurs only inside Gym's "Fitness", so a match anywhere in a word would show Gym
    // here.
    QTest::newRow("only at the start of a word") << 0 << true << "ness" << QStringList{};
    // "bill" matches Water and Insurance, but Insurance is not in this view; only rows passing
    // both remain. The next row expects the same with the steps swapped.
    QTest::newRow("Due Next Month, then typed") << 1 << true << "bill" << QStringList{"Water"};
    QTest::newRow("typed, then Due Next Month") << 1 << false << "bill" << QStringList{"Water"};
    // "debit" matches Water, Gym and Insurance, of which this view holds only Gym.
    QTest::newRow("Due This Month, then typed") << 2 << true << "debit" << QStringList{"Gym"};
    QTest::newRow("typed, then Due This Month") << 2 << false << "debit" << QStringList{"Gym"};
}

void TestFindInList::typingNarrowsTheViewsRows()
{
    QFETCH(int, view);
    QFETCH(bool, viewFirst);
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);
    load();
    windowMain& window = *fixture->window;
    // Read before any view or text is applied, to be compared with the totals afterwards.
    const QString stillDue = window.txtStillDue->text();
    const QString dueNext = window.txtDueNext->text();
    if (viewFirst)
        WindowRecords::ChooseView(window, view);
    QTest::keyClicks(window.findField, typed);
    if (!viewFirst)
        WindowRecords::ChooseView(window, view);
    QCOMPARE(WindowRecords::ShownNames(window), shown);
    // The totals are the book's, whatever the list shows.
    QCOMPARE(window.txtStillDue->text(), stillDue);
    QCOMPARE(window.txtDueNext->text(), dueNext);
    QCOMPARE(window.Book().SubsMasterData().size(), std::size_t(5));
}

void TestFindInList::escapeBringsTheViewsRowsBack()
{
    load();
    windowMain& window = *fixture->window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    WindowRecords::ChooseView(window, 1);
    window.Actions().find->trigger();
    // Escape is to hand the keyboard back to the list, which proves something only if the field
    // had it.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window.findField));
    QTest::keyClicks(window.findField, "Net");
    QCOMPARE(WindowRecords::ShownNames(window), QStringList{"Netflix"});
    QTest::keyClick(window.findField, Qt::Key_Escape);
    QCOMPARE(window.findField->text(), QString());
    QCOMPARE(WindowRecords::ShownNames(window), NextMonth);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window.listBox_subs));
    // Escape in the field must not close the window.
    QVERIFY(window.isVisible());
}

void TestFindInList::emptyingTheFieldBringsTheViewsRowsBack()
{
    load();
    windowMain& window = *fixture->window;
    WindowRecords::ChooseView(window, 1);
    QTest::keyClicks(window.findField, "Net");
    QCOMPARE(WindowRecords::ShownNames(window), QStringList{"Netflix"});
    QTest::keyClick(window.findField, Qt::Key_Backspace);
    QTest::keyClick(window.findField, Qt::Key_Backspace);  // "N": the "No" of Auto Renews
    // Water drops out: it renews with "Yes", and none of its other words starts with an n.
    QCOMPARE(WindowRecords::ShownNames(window), (QStringList{"Netflix", "Gym", Cafe}));
    QTest::keyClick(window.findField, Qt::Key_Backspace);
    QCOMPARE(WindowRecords::ShownNames(window), NextMonth);
}

void TestFindInList::loadingAFileEmptiesTheField()
{
    load();
    QTest::keyClicks(fixture->window->findField, "Net");
    QCOMPARE(WindowRecords::ShownNames(*fixture->window), QStringList{"Netflix"});
    // Besides emptying the field, the second load must bring all five rows back, which load()
    // itself checks.
    load();
    QCOMPARE(fixture->window->findField->text(), QString());
}

void TestFindInList::exportsTakeWhatAViewWould()
{
    load();
    windowMain& window = *fixture->window;
    ScriptedPrompts& prompts = fixture->prompts;
    QTest::keyClicks(window.findField, "bill");

    // The workbook holds the rows shown.
    prompts.saveFileNames.enqueue(fixture->FilePath("shown.xlsx"));
    window.Actions().exportToExcel->trigger();
    QVERIFY2(prompts.messages.isEmpty(), qPrintable(prompts.messages.join('\n')));
    const WorkbookDump sheet = WorkbookDump::Read(fixture->FilePath("shown.xlsx"));
    QStringList exported;
    // Row 0 is the heading. Only text naming one of the five subscriptions is collected, so other
    // cells in the column are ignored, while a row that should have been narrowed away, such as
    // Gym, would still fail the comparison.
    for (int row = 1; row < 20; ++row) {
        if (Everyone.contains(sheet.CellAt(0, row).text))
            exported.append(sheet.CellAt(0, row).text);
    }
    QCOMPARE(exported, (QStringList{"Water", "Insurance"}));

    // CSV is the whole book, as under a view.
    prompts.saveFileNames.enqueue(fixture->FilePath("book.csv"));
    window.Actions().exportCsv->trigger();
    QCOMPARE(csvNames(fixture->FilePath("book.csv")), Everyone);
    // Neither export may disturb the search.
    QCOMPARE(WindowRecords::ShownNames(window), (QStringList{"Water", "Insurance"}));
}

void TestFindInList::aLongListIsSearchedAfterAPause()
{
    windowMain& window = *fixture->window;
    RecordList records;
    // Exactly LongList rows, the length at which the wait must already apply; row 7 is the only
    // one "Net" can find.
    for (qsizetype row = 0; row < FindField::LongList; ++row)
        records.push_back(WindowRecords::Record({row == 7 ? "Netflix" : "Water", "Bill"}));
    WindowRecords::Adopt(window, records);
    QCOMPARE(window.listBox_subs->RowCount(), static_cast<int>(FindField::LongList));
    QTest::keyClicks(window.findField, "Net");
    QCOMPARE(window.listBox_subs->RowCount(),
             static_cast<int>(FindField::LongList));  // still typing
    // Retried while events run, since the rows change only after the pause. The check after Escape
    // is a plain comparison, so a delayed return of the rows would fail it.
    QTRY_COMPARE(WindowRecords::ShownNames(window), QStringList{"Netflix"});
    QTest::keyClick(window.findField, Qt::Key_Escape);
    QCOMPARE(window.listBox_subs->RowCount(),
             static_cast<int>(FindField::LongList));  // no wait to see them all
}

// Makes a full QApplication, which the widgets and the keyboard focus need.
QTEST_MAIN(TestFindInList)
#include "tst_FindInList.moc"
