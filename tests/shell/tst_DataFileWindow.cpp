/*
 * Drives the main window through loading, saving, closing and switching views, with files in the
 * fixture's folder and the clock fixed at 2 p.m. on 10 March 2024. A test queues the answers to
 * the dialogs in fixture->prompts, triggers a button or action, and then compares rows, totals,
 * messages and the bytes on disk. Answers must be queued before the trigger, because the questions
 * come up while it runs. cleanup() fails a test that leaves an answer unused, so a queued answer
 * also states that its question has to be asked.
 */
#include "../support/TestFiles.h"
#include "CustomButton.h"
#include "EventPass.h"
#include "SafeWrite.h"
#include "WindowFixture.h"
#include "WindowRecords.h"

#include <QAction>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <optional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

// Reads the list as it is shown, in row order, so one comparison checks the contents, the order
// and which rows the current view lets through.
QStringList column(const ReportDataListBox& list, int column)
{
    QStringList texts;
    for (int row = 0; row < list.RowCount(); ++row)
        texts.append(list.CellText(row, column));
    return texts;
}

// Rows that stay as they are whatever today is: none of them renews by itself.
const QByteArray steadyFile = "Netflix\tStreaming\tBrowser\tCredit Card\t$15.49\tMonthly\t02/18/2024\t03/18/2024\tYes\n"
                              "Water\tBill\t\tBank Account\t$46.75\tMonthly\t02/09/2024\t03/29/2024\tYes\n";

}  // namespace

// Loading and saving the data file through the window, as a user meets it.
class TestDataFileWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void loadShowsRollsAndTotals();
    void commandLineLoadsElementOne_data();
    void commandLineLoadsElementOne();
    void saveWritesEveryRecordAndReloadsIdentically();
    void listTakesEachFilesWidth();
    void unreadableFileChangesNothing_data();
    void unreadableFileChangesNothing();
    void readErrorKeepsWhatWasRead();
    void failedSaveKeepsThePreviousFile();
    void cancelledDialogsChangeNothing();
    void saveProposesTheLastFile();
    void anotherProgramsWriteIsOfferedForReloading_data();
    void anotherProgramsWriteIsOfferedForReloading();
    void fileReplacedWhileItLoadsIsNotOverwrittenUnasked();
    void anotherProgramsChangesAreNotOverwrittenUnasked_data();
    void anotherProgramsChangesAreNotOverwrittenUnasked();
    void unsavedChangesAreAskedAbout_data();
    void unsavedChangesAreAskedAbout();
    void closingAsksAboutUnsavedChanges_data();
    void closingAsksAboutUnsavedChanges();
    void saveWritesTheCurrentFileInPlace_data();
    void saveWritesTheCurrentFileInPlace();
    void unsavedChangesAreSavedInPlace_data();
    void unsavedChangesAreSavedInPlace();
    void longFileLetsTheWindowRepaint();
    void viewsNarrowTheListOnly();
    void unreadableRowsAreNamedOnce();

private:
    // Held as an optional so that init() can build a new window, folder and set of prompts for
    // each test or data row, and cleanup() can destroy them.
    std::optional<WindowFixture<>> fixture;
};

void TestDataFileWindow::init()
{
    fixture.emplace(LocalDateTime{{2024, 3, 10}, 14 * 3600});
}

void TestDataFileWindow::cleanup()
{
    // Taken before the reset because the prompts go with the fixture, and checked after it because
    // a failed check returns at once and would skip the reset.
    const bool everyAnswerTaken = fixture->prompts.EveryAnswerTaken();
    fixture.reset();
    QVERIFY2(everyAnswerTaken, "every scripted answer was asked for");
}

void TestDataFileWindow::loadShowsRollsAndTotals()
{
    TestFiles::Write(fixture->FilePath("subs.msd"),
                     "Hulu\tStreaming\tHulu\tCredit Card\t$7.99\tMonthly\t01/05/2024\t02/05/2024\tNo\n"
                     "Bill\tBill\t\tBank Account\t$20.00\tMonthly\t02/25/2024\t03/25/2024\tYes\n"
                     "Office\tSoftware Service\tMicrosoft\tPaypal\t$99.99\tAnnually\t03/09/2022\t03/09/2023\tNo\n");
    fixture->prompts.openFileNames.enqueue(fixture->FilePath("subs.msd"));
    // A narrowed view is chosen before the load. The load has to bring the list back to the first
    // view, which the index check further down confirms.
    WindowRecords::ChooseView(*fixture->window, 2);
    fixture->window->btnLoad->click();

    ReportDataListBox& list = *fixture->window->listBox_subs;
    QCOMPARE(column(list, 0), (QStringList{"Hulu", "Bill", "Office"}));
    // Hulu was due 02/05 and renews monthly: 03/05 is still before today, 03/10, so it moves on to
    // 04/05. Office renews yearly, and 03/09/2024 was yesterday, so it moves to 2025. Bill expires
    // instead of renewing and keeps its date.
    QCOMPARE(column(list, 7), (QStringList{"04/05/2024", "03/25/2024", "03/09/2025"}));
    // The date in column 6 moves along with the due date and ends one period before it: 03/05 for
    // Hulu's 04/05, and 03/09/2024 for Office's 03/09/2025.
    QCOMPARE(column(list, 6), (QStringList{"03/05/2024", "02/25/2024", "03/09/2024"}));
    // Bill's $20.00 falls on 03/25, still ahead in this month. Hulu's $7.99 falls on 04/05, in the
    // next one. Office, due in 2025, counts in neither total.
    QCOMPARE(fixture->window->txtStillDue->text(), QString("$20.00"));
    QCOMPARE(fixture->window->txtDueNext->text(), QString("$7.99"));
    QVERIFY(fixture->window->Book().UpdatedData());  // the dates moved
    QCOMPARE(fixture->window->popRecordsShowing->currentIndex(), 0);
    QVERIFY(fixture->window->lblWorking->isHidden());
    QCOMPARE(fixture->prompts.fileTypes.constFirst().filter(), QString("RoVivezuvazore Data (*.msd)"));
    QVERIFY(fixture->prompts.messages.isEmpty());
    // The rows show the master list's own records.
    for (int row = 0; row < 3; ++row)
        QCOMPARE(list.Model().Record(row), fixture->window->Book().SubsMasterData()[static_cast<std::size_t>(row)]);
}

void TestDataFileWindow::commandLineLoadsElementOne_data()
{
    // Element 0 is the program's own name, so a list with nothing else loads no file. FILE marks
    // the place of a path that is known only once the fixture has its folder.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("rows");
    QTest::newRow("program only") << QStringList{"vantrell-subscriptions"} << 0;
    QTest::newRow("one file") << QStringList{"vantrell-subscriptions", "FILE"} << 2;
    QTest::newRow("extra arguments ignored") << QStringList{"vantrell-subscriptions", "FILE", "other", "more"} << 2;
}

void TestDataFileWindow::commandLineLoadsElementOne()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, rows);
    TestFiles::Write(fixture->FilePath("my subs.msd"), steadyFile);
    // The replacement is made in place, inside whichever elements contain the marker. The file
    // name has a space in it, and the path must still count as one argument.
    arguments.replaceInStrings("FILE", fixture->FilePath("my subs.msd"));
    fixture->window->LoadFromArguments(arguments);
    QCOMPARE(fixture->window->listBox_subs->RowCount(), rows);
    // Loading by itself does not count as a change; only a date that rolls does, and these rows
    // have none.
    QVERIFY(!fixture->window->Book().UpdatedData());  // nothing rolled
    QVERIFY(fixture->prompts.messages.isEmpty());
}

void TestDataFileWindow::saveWritesEveryRecordAndReloadsIdentically()
{
    // Odd bytes, empty fields, a short record and a CRLF line must all come back as they were.
    const QByteArray original = "Caf\xc3\xa9 \xff\xfe\tStreaming\t\t\t$1.00\tMonthly\t01/01/2024\t03/20/2024\tYes\r\n"
                                "Short\tBill\n"
                                "Water\tBill\t\tBank Account\t$46.75\tMonthly\t02/09/2024\t03/29/2024\tYes";
    TestFiles::Write(fixture->FilePath("in.msd"), original);
    fixture->window->LoadSubsFromCommandLine(fixture->FilePath("in.msd"));
    WindowRecords::ChooseView(*fixture->window, 2);
    // View 2 shows what is due from today to the end of the month: the rows for 03/20 and 03/29.
    // Short has no date and is left out, which makes it the record a save from the shown list
    // would lose.
    QCOMPARE(fixture->window->listBox_subs->RowCount(), 2);  // a narrowed view is shown ...

    fixture->prompts.saveFileNames.enqueue(fixture->FilePath("out.msd"));
    fixture->window->btnSave->click();
    QCOMPARE(fixture->prompts.proposedNames, QStringList{fixture->FilePath("in.msd")});  // where it came from
    // Only line ends differ from the original: the CR before the first line feed is gone, and the
    // last line, which had no line feed, now has one. The bytes that are not valid UTF-8 stay as
    // they were.
    const QByteArray expected = "Caf\xc3\xa9 \xff\xfe\tStreaming\t\t\t$1.00\tMonthly\t01/01/2024\t03/20/2024\tYes\n"
                                "Short\tBill\n"
                                "Water\tBill\t\tBank Account\t$46.75\tMonthly\t02/09/2024\t03/29/2024\tYes\n";
    QCOMPARE(TestFiles::Contents(fixture->FilePath("out.msd")), expected);  // ... yet every record is saved
    // A successful save clears the mark for unsaved changes. Otherwise the load that follows would
    // stop to ask about them.
    QVERIFY(!fixture->window->Book().UpdatedData());

    // The second round starts from the program's own output. Getting the same bytes again shows
    // that repeated saving does not slowly alter a file.
    fixture->window->LoadSubsFromCommandLine(fixture->FilePath("out.msd"));
    fixture->prompts.saveFileNames.enqueue(fixture->FilePath("again.msd"));
    fixture->window->Actions().save->trigger();
    QCOMPARE(TestFiles::Contents(fixture->FilePath("again.msd")), expected);
    // The listing would also show a temporary file left behind by one of the saves, unless it were
    // hidden.
    QCOMPARE(QDir(fixture->folder.path()).entryList(QDir::Files), (QStringList{"again.msd", "in.msd", "out.msd"}));
}

void TestDataFileWindow::listTakesEachFilesWidth()
{
    TestFiles::Write(fixture->FilePath("wide.msd"), "a\tb\tc\td\te\tf\tg\th\ti\tj\tk\tl\nshort\n");
    fixture->window->LoadSubsFromCommandLine(fixture->FilePath("wide.msd"));
    // The widest line decides: the first has twelve fields and the second just one.
    QCOMPARE(fixture->window->listBox_subs->ColumnCount(), 12);
    // The last named heading is at index 8, so the columns beyond it have none. Index 11 is the
    // twelfth.
    QCOMPARE(fixture->window->listBox_subs->model()->headerData(11, Qt::Horizontal).toString(), QString());
    QCOMPARE(fixture->window->listBox_subs->CellText(0, 11), QString("l"));
    QCOMPARE(fixture->window->listBox_subs->CellText(1, 11), QString());  // a short line's missing cells are empty
    fixture->prompts.saveFileNames.enqueue(fixture->FilePath("out.msd"));
    fixture->window->Actions().save->trigger();
    // The empty cells shown for the short line belong to the list alone. The save writes the
    // record with its single field and no added tabs.
    QCOMPARE(TestFiles::Contents(fixture->FilePath("out.msd")),
             QByteArray("a\tb\tc\td\te\tf\tg\th\ti\tj\tk\tl\nshort\n"));
    // A narrower file later brings the list back to its nine columns, and is saved so.
    TestFiles::Write(fixture->FilePath("narrow.msd"), steadyFile);
    fixture->window->LoadSubsFromCommandLine(fixture->FilePath("narrow.msd"));
    // Nine is the least the list shows, as many as it has headings, and the extra three columns
    // from the wide file must not linger.
    QCOMPARE(fixture->window->listBox_subs->ColumnCount(), 9);
    QCOMPARE(fixture->window->listBox_subs->model()->headerData(8, Qt::Horizontal).toString(), QString("Expires"));
    fixture->prompts.saveFileNames.enqueue(fixture->FilePath("narrow out.msd"));
    fixture->window->Actions().save->trigger();
    QCOMPARE(TestFiles::Contents(fixture->FilePath("narrow out.msd")), steadyFile);
}

void TestDataFileWindow::unreadableFileChangesNothing_data()
{
    QTest::addColumn<QString>("name");     // in the test's folder unless absolute
    QTest::addColumn<QString>("problem");  // after the file's name; empty: the system's reason
    // The reason for a missing file comes from the system and its wording varies, so the problem
    // is left empty here and the test only checks that some reason follows.
    QTest::newRow("missing file") << "missing.msd" << "";
    QTest::newRow("a folder") << "folder" << " is not a regular file.";
#ifdef Q_OS_UNIX
    // Neither may block the load or fill memory: they are refused before a byte is read.
    QTest::newRow("a FIFO") << "fifo.msd" << " is not a regular file.";
    QTest::newRow("an endless device") << "/dev/zero" << " is not a regular file.";
#endif
}

void TestDataFileWindow::unreadableFileChangesNothing()
{
    QFETCH(QString, name);
    QFETCH(QString, problem);
    QVERIFY(QDir(fixture->folder.path()).mkdir("folder"));
#ifdef Q_OS_UNIX
    // Opening a FIFO for reading normally waits for a writer, and none comes here. A load that
    // opened the file before checking its kind would hang the test.
    QCOMPARE(::mkfifo(QFile::encodeName(fixture->FilePath("fifo.msd")).constData(), 0600), 0);
#endif
    // The device is given by its full path and must not be looked for in the test's folder.
    const QString chosen = QDir::isAbsolutePath(name) ? name : fixture->FilePath(name);
    TestFiles::Write(fixture->FilePath("good.msd"), steadyFile);
    // A good file goes in first, so that there is something a failed load could destroy. With an
    // empty window the later comparisons would prove little.
    fixture->window->LoadSubsFromCommandLine(fixture->FilePath("good.msd"));
    const RecordList before = fixture->window->Book().SubsMasterData();

    fixture->prompts.openFileNames.enqueue(chosen);
    fixture->window->Actions().load->trigger();
    QCOMPARE(fixture->prompts.messages.size(), 1);
    // It says which file, and why.
    const QString named = "Error reading file: " + QDir::toNativeSeparators(chosen);
    // With the system's reason, the message must start with the path and must not end straight
    // after the colon, which would mean the reason was blank.
    if (problem.isEmpty())
        QVERIFY2(fixture->prompts.messages.constFirst().startsWith(named + ": ")
                     && !fixture->prompts.messages.constFirst().endsWith(": "),
                 qPrintable(fixture->prompts.messages.constFirst()));
    else
        QCOMPARE(fixture->prompts.messages.constFirst(), named + problem);
    QCOMPARE(fixture->window->Book().SubsMasterData(), before);
    QCOMPARE(fixture->window->listBox_subs->RowCount(), 2);
    // The label is shown during the work and has to be hidden again on the way out through an
    // error too.
    QVERIFY(fixture->window->lblWorking->isHidden());
}

void TestDataFileWindow::readErrorKeepsWhatWasRead()
{
#ifdef Q_OS_LINUX
    // This file opens, but reading it fails at once.
    fixture->window->LoadSubsFromCommandLine("/proc/self/mem");
    QCOMPARE(fixture->prompts.messages.size(), 1);
    QVERIFY2(fixture->prompts.messages.constFirst().startsWith("Error reading file: "),
             qPrintable(fixture->prompts.messages.constFirst()));
    // The very first read fails, so what was read amounts to nothing and the list stays empty.
    QCOMPARE(fixture->window->listBox_subs->RowCount(), 0);
    QVERIFY(fixture->window->lblWorking->isHidden());
#else
    QSKIP("needs a file that opens but cannot be read");
#endif
}

void TestDataFileWindow::failedSaveKeepsThePreviousFile()
{
#ifdef Q_OS_LINUX
    // A file size limit makes the disk "full" half way through the save.
    const QByteArray previous = "Previous\tcontents\n";
    TestFiles::Write(fixture->FilePath("subs.msd"), previous);
    RecordList records;
    // One such record takes 102 bytes: 93 of text, eight tabs and a line feed. 3000 of them make
    // 306,000 bytes, far beyond the limit of 65,536 set below, so the save is bound to fail part
    // of the way through.
    for (int i = 0; i < 3000; ++i)
        records.push_back(WindowRecords::Record({"A rather long subscription name", "Streaming", "Browser",
                                                 "Credit Card", "$9.99", "Monthly", "01/01/2024", "02/01/2024", "Yes"}));
    WindowRecords::Adopt(*fixture->window, records);
    // Gives the book a change to lose. If UpdatedData() is still true at the end, the failed save
    // did not pass itself off as a good one.
    WindowRecords::AddUnsaved(*fixture->window, WindowRecords::Record({"Unsaved"}));

    // By default this signal ends the process when a write passes the limit. Once it is ignored,
    // the write returns an error instead, which is what the save has to handle.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    rlimit limited = original;
    // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
    // soft one again afterwards without special rights.
    limited.rlim_cur = 64 * 1024;
    setrlimit(RLIMIT_FSIZE, &limited);
    fixture->prompts.saveFileNames.enqueue(fixture->FilePath("subs.msd"));
    fixture->window->btnSave->click();
    // Restored before the first check, because a failed check returns at once and would leave the
    // limit in force for the tests that follow.
    setrlimit(RLIMIT_FSIZE, &original);

    QCOMPARE(fixture->prompts.messages.size(), 1);
    QVERIFY2(fixture->prompts.messages.constFirst().startsWith("Could not save file: "),
             qPrintable(fixture->prompts.messages.constFirst()));
    // The old contents must survive whole, and the listing after it shows that no half-written
    // file stays beside them.
    QCOMPARE(TestFiles::Contents(fixture->FilePath("subs.msd")), previous);
    QCOMPARE(QDir(fixture->folder.path()).entryList(QDir::Files), QStringList{"subs.msd"});
    QVERIFY(fixture->window->Book().UpdatedData());
    QVERIFY(fixture->window->lblWorking->isHidden());
#else
    QSKIP("uses a file size limit");
#endif
}

void TestDataFileWindow::saveProposesTheLastFile()
{
    TestFiles::Write(fixture->FilePath("loaded.msd"), steadyFile);
    // The steps build on each other in this order: each save makes first.msd the last file used,
    // and the load in the third step has to replace it.
    const struct {
        const char* step;
        QString proposed;
    } steps[] = {{"nothing loaded yet", "subs.txt"},
                 {"after saving as first.msd", fixture->FilePath("first.msd")},
                 {"after loading loaded.msd", fixture->FilePath("loaded.msd")}};
    for (const auto& step : steps) {
        // The wording of the step decides whether a file is loaded: "after loading loaded.msd"
        // matches, while "nothing loaded yet" does not.
        if (QByteArray(step.step).contains("loading"))
            fixture->window->LoadSubsFromCommandLine(fixture->FilePath("loaded.msd"));
        fixture->prompts.saveFileNames.enqueue(fixture->FilePath("first.msd"));
        // The prompts collect every proposed name, so the list is emptied to leave only this
        // step's proposal for the comparison.
        fixture->prompts.proposedNames.clear();
        fixture->window->Actions().save->trigger();
        QVERIFY2(fixture->prompts.proposedNames == QStringList{step.proposed}, step.step);
    }
}

void TestDataFileWindow::cancelledDialogsChangeNothing()
{
    TestFiles::Write(fixture->FilePath("good.msd"), steadyFile);
    fixture->window->LoadSubsFromCommandLine(fixture->FilePath("good.msd"));
    WindowRecords::AddUnsaved(*fixture->window, WindowRecords::Record({"Unsaved"}));
    // Discard lets the load go on to its file dialog, and the empty name stands for cancelling
    // there. The discarded changes must still be intact, because no file has replaced them.
    fixture->prompts.unsavedChoices.enqueue(Prompts::UnsavedChoice::Discard);
    fixture->prompts.openFileNames.enqueue(QString());
    fixture->window->Actions().load->trigger();
    fixture->prompts.saveFileNames.enqueue(QString());
    fixture->window->btnSave->click();
    // Two rows from the file and the unsaved one.
    QCOMPARE(fixture->window->listBox_subs->RowCount(), 3);
    QVERIFY(fixture->window->Book().UpdatedData());
    QVERIFY(fixture->window->lblWorking->isHidden());
    QVERIFY(fixture->prompts.messages.isEmpty());
}

void TestDataFileWindow::anotherProgramsWriteIsOfferedForReloading_data()
{
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<bool>("reload");  // the answer
    QTest::newRow("loaded again") << false << true;
    QTest::newRow("kept as it is") << false << false;
    // No question is expected in this row, so its answer is never queued and the false has no
    // effect.
    QTest::newRow("unsaved changes: the save asks instead") << true << false;
}

void TestDataFileWindow::anotherProgramsWriteIsOfferedForReloading()
{
    QFETCH(bool, unsaved);
    QFETCH(bool, reload);
    const QString loaded = fixture->FilePath("watched.msd");
    TestFiles::Write(loaded, steadyFile);
    fixture->window->show();
    fixture->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fixture->window.get()));
    fixture->window->LoadSubsFromCommandLine(loaded);
    const int rows = fixture->window->listBox_subs->RowCount();

    // Our own save is no other program's change.
    fixture->prompts.saveFileNames.enqueue(loaded);
    fixture->window->Actions().save->trigger();
    // Word of a changed file arrives through the event loop some time after the write. A count
    // taken straight after the save would be zero whether or not the program recognises its own
    // write.
    QTest::qWait(300);
    QCOMPARE(fixture->prompts.reloadQuestions, 0);

    if (unsaved)
        WindowRecords::AddUnsaved(*fixture->window, WindowRecords::Record({"Mine", "Bill"}));
    else
        fixture->prompts.reloadChoices.enqueue(reload);
    // The new contents go to a temporary path and are then put in place of the old file, as sync
    // tools and careful editors do. The watched file is replaced here, not written into.
    SafeWrite::ToPath(loaded, [](const QString& temporary) {
        TestFiles::Write(temporary, steadyFile + "Theirs\tBill\n");
    });
    if (unsaved) {
        // That something does not happen can only be shown by waiting for it, so the event loop
        // runs for half a second before the count is checked.
        QTest::qWait(500);
        QCOMPARE(fixture->prompts.reloadQuestions, 0);
        return;
    }
    QTRY_COMPARE(fixture->prompts.reloadQuestions, 1);
    QCOMPARE(fixture->prompts.reloadPaths, QStringList{loaded});
    // Accepting brings in the one row the other program added; declining leaves the list as it
    // was.
    QCOMPARE(fixture->window->listBox_subs->RowCount(), reload ? rows + 1 : rows);

    // The watch follows the file that replaced the old one.
    fixture->prompts.reloadChoices.enqueue(false);
    SafeWrite::ToPath(loaded, [](const QString& temporary) {
        TestFiles::Write(temporary, steadyFile + "Others\tBill\n");
    });
    QTRY_COMPARE(fixture->prompts.reloadQuestions, 2);
}

void TestDataFileWindow::fileReplacedWhileItLoadsIsNotOverwrittenUnasked()
{
    const QString loaded = fixture->FilePath("synced.msd");
    QByteArray ours;
    // The file is long enough for its rows to arrive in several portions, which leaves a moment in
    // the middle of the load for the replacement.
    for (int i = 0; i < 3000; ++i)
        ours += "Ours " + QByteArray::number(i) + "\tBill\t\tBank Account\t$1.00\tMonthly\t02/09/2024\t03/29/2024\tYes\n";
    const QByteArray theirs = "Theirs\tBill\n";
    TestFiles::Write(loaded, ours);
    fixture->window->show();
    fixture->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fixture->window.get()));
    // A sync tool puts its file in place once the first rows are in.
    QMetaObject::Connection replace =
        connect(&fixture->window->Book(), &SubscriptionBook::recordsAppended, this, [&] {
            // The signal comes again with later portions. Disconnecting first makes sure the file
            // is replaced just once.
            QObject::disconnect(replace);
            SafeWrite::ToPath(loaded, [&](const QString& temporary) { TestFiles::Write(temporary, theirs); });
        });
    // Queued before the load, because the question may come up as soon as events are handled.
    fixture->prompts.reloadChoices.enqueue(false);
    fixture->window->LoadSubsFromCommandLine(loaded);
    // All 3000 rows come from the file that was opened. Its replacement has a single row, so a
    // mixture or a restart would give another count.
    QCOMPARE(fixture->window->listBox_subs->RowCount(), 3000);

    QTRY_COMPARE(fixture->prompts.reloadQuestions, 1);
    WindowRecords::AddUnsaved(*fixture->window, WindowRecords::Record({"Mine", "Bill"}));
    // Declining to reload is not leave to overwrite. The first save afterwards has to ask again,
    // and refusing must leave the other program's bytes alone.
    fixture->prompts.overwriteChoices.enqueue(false);
    fixture->window->Actions().saveInPlace->trigger();
    QCOMPARE(fixture->prompts.overwriteQuestions, 1);
    QCOMPARE(TestFiles::Contents(loaded), theirs);
    QVERIFY(fixture->prompts.messages.isEmpty());
}

void TestDataFileWindow::anotherProgramsChangesAreNotOverwrittenUnasked_data()
{
    QTest::addColumn<QString>("meanwhile");  // what another program does to the loaded file
    QTest::addColumn<QString>("savedTo");     // "same" or "other"
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("overwrite");      // the answer, when asked
    QTest::newRow("nothing") << "nothing" << "same" << false << false;
    // A new time alone is no change: when the contents are the same, the save goes ahead without a
    // question.
    QTest::newRow("touched, same bytes") << "touch" << "same" << false << false;
    QTest::newRow("rewritten, cancelled") << "rewrite" << "same" << true << false;
    QTest::newRow("rewritten, overwritten") << "rewrite" << "same" << true << true;
    QTest::newRow("same size, other bytes") << "same size" << "same" << true << false;
    // Here both size and time match what was loaded, so only a comparison of the contents can
    // reveal the change.
    QTest::newRow("same size, time set back") << "same size, time kept" << "same" << true << false;
    // The changed file is not the one being written, so nothing of the other program's is at risk
    // and no question is due.
    QTest::newRow("rewritten, saved elsewhere") << "rewrite" << "other" << false << false;
    // With the file gone there is nothing to overwrite, and the save simply creates it again.
    QTest::newRow("deleted") << "delete" << "same" << false << false;
}

void TestDataFileWindow::anotherProgramsChangesAreNotOverwrittenUnasked()
{
    QFETCH(QString, meanwhile);
    QFETCH(QString, savedTo);
    QFETCH(bool, asked);
    QFETCH(bool, overwrite);
    const QString loaded = fixture->FilePath("shared.msd");
    TestFiles::Write(loaded, steadyFile);
    fixture->window->LoadSubsFromCommandLine(loaded);
    WindowRecords::AddUnsaved(*fixture->window, WindowRecords::Record({"Mine", "Bill"}));

    QByteArray theirs = steadyFile;
    // Read before the other program's write, since that write sets a new time.
    const QDateTime loadedTime = QFileInfo(loaded).lastModified();
    // The rewrite adds a line, which changes the size. The same-size cases turn Netflix into
    // netflix: other bytes, equal length.
    if (meanwhile == "rewrite")
        theirs += "Theirs\tBill\n";
    else if (meanwhile.startsWith("same size"))
        theirs[0] = 'n';
    if (meanwhile == "rewrite" || meanwhile.startsWith("same size"))
        TestFiles::Write(loaded, theirs);
    if (meanwhile == "delete")
        QVERIFY(QFile::remove(loaded));
    else if (meanwhile != "nothing") {
        // A copy tool that keeps times sets the old one back.
        const QDateTime time = meanwhile == "same size, time kept" ? loadedTime : loadedTime.addSecs(5);
        // setFileTime() works only on an open file. ReadWrite opens it without emptying it.
        QFile file(loaded);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
    }

    const QString target = savedTo == "same" ? loaded : fixture->FilePath("elsewhere.msd");
    fixture->prompts.saveFileNames.enqueue(target);
    // Queued only when the question is expected, since an unused answer fails the test in
    // cleanup().
    if (asked)
        fixture->prompts.overwriteChoices.enqueue(overwrite);
    fixture->window->Actions().save->trigger();

    QCOMPARE(fixture->prompts.overwriteQuestions, asked ? 1 : 0);
    const bool saved = !asked || overwrite;
    // A refused overwrite must leave the changes marked as unsaved, or the window could later
    // close without asking about them.
    QCOMPARE(fixture->window->Book().UpdatedData(), !saved);
    if (!saved)
        QCOMPARE(TestFiles::Contents(loaded), theirs);
    else
        QVERIFY(TestFiles::Contents(target).contains("Mine"));
    QVERIFY(fixture->prompts.messages.isEmpty());

    // Once saved, the file is ours again: saving once more asks nothing.
    if (saved) {
        fixture->prompts.saveFileNames.enqueue(target);
        fixture->window->Actions().save->trigger();
        // The count is a running total, so it has to stay where the first save left it: 1 if that
        // one asked, otherwise 0.
        QCOMPARE(fixture->prompts.overwriteQuestions, asked ? 1 : 0);
    }
}

void TestDataFileWindow::unsavedChangesAreAskedAbout_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("saveSucceeds");
    QTest::addColumn<bool>("loaded");
    QTest::newRow("save, then load") << int(Prompts::UnsavedChoice::Save) << true << true;
    // The save goes to a folder that does not exist. Loading anyway would lose the changes the
    // user had just chosen to keep.
    QTest::newRow("save fails, no load") << int(Prompts::UnsavedChoice::Save) << false << false;
    QTest::newRow("discard, then load") << int(Prompts::UnsavedChoice::Discard) << true << true;
    QTest::newRow("cancel, no load") << int(Prompts::UnsavedChoice::Cancel) << true << false;
}

void TestDataFileWindow::unsavedChangesAreAskedAbout()
{
    QFETCH(int, choice);
    QFETCH(bool, saveSucceeds);
    QFETCH(bool, loaded);
    TestFiles::Write(fixture->FilePath("other.msd"), steadyFile);
    WindowRecords::AddUnsaved(*fixture->window, WindowRecords::Record({"Unsaved"}));

    fixture->prompts.unsavedChoices.enqueue(Prompts::UnsavedChoice(choice));
    // Nothing has been loaded, so there is no current file to write to, and choosing Save leads to
    // the file dialog.
    if (choice == int(Prompts::UnsavedChoice::Save))
        fixture->prompts.saveFileNames.enqueue(saveSucceeds ? fixture->FilePath("saved.msd")
                                                            : fixture->FilePath("no such folder/saved.msd"));
    // The open dialog may come up only when the load goes ahead. Cancelling, or a save that fails,
    // has to stop before it.
    if (loaded)
        fixture->prompts.openFileNames.enqueue(fixture->FilePath("other.msd"));
    fixture->window->Actions().load->trigger();

    QCOMPARE(fixture->prompts.unsavedQuestions, 1);
    // Two rows are the contents of other.msd; one is the unsaved record, still there.
    QCOMPARE(fixture->window->listBox_subs->RowCount(), loaded ? 2 : 1);
    if (choice == int(Prompts::UnsavedChoice::Save) && saveSucceeds)
        QCOMPARE(TestFiles::Contents(fixture->FilePath("saved.msd")), QByteArray("Unsaved\n"));
    QCOMPARE(fixture->window->Book().UpdatedData(), !loaded);
}

void TestDataFileWindow::closingAsksAboutUnsavedChanges_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("closes");
    // -1 stands for no question: with nothing changed, the window has to close straight away.
    QTest::newRow("nothing changed") << false << -1 << true;
    QTest::newRow("discard") << true << int(Prompts::UnsavedChoice::Discard) << true;
    QTest::newRow("cancel") << true << int(Prompts::UnsavedChoice::Cancel) << false;
    QTest::newRow("save") << true << int(Prompts::UnsavedChoice::Save) << true;
}

void TestDataFileWindow::closingAsksAboutUnsavedChanges()
{
    QFETCH(bool, changed);
    QFETCH(int, choice);
    QFETCH(bool, closes);
    fixture->window->show();
    QVERIFY(QTest::qWaitForWindowExposed(fixture->window.get()));
    if (changed)
        WindowRecords::AddUnsaved(*fixture->window, WindowRecords::Record({"Unsaved"}));
    if (choice >= 0)
        fixture->prompts.unsavedChoices.enqueue(Prompts::UnsavedChoice(choice));
    // The unsaved record was added to an empty window with no file behind it, so saving on the way
    // out needs a name.
    if (choice == int(Prompts::UnsavedChoice::Save))
        fixture->prompts.saveFileNames.enqueue(fixture->FilePath("closing.msd"));
    // close() returns false when the window refuses, which is how Cancel keeps it open.
    QCOMPARE(fixture->window->close(), closes);
    QCOMPARE(fixture->prompts.unsavedQuestions, changed ? 1 : 0);
    if (choice == int(Prompts::UnsavedChoice::Save))
        QVERIFY(QFile::exists(fixture->FilePath("closing.msd")));
}

void TestDataFileWindow::saveWritesTheCurrentFileInPlace_data()
{
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("meanwhile");  // what happens to the loaded file before the save
    QTest::addColumn<int>("overwrite");      // the answer to the changed-file question; -1: not asked
    QTest::addColumn<bool>("saved");
    QTest::newRow("loaded file, no dialog") << true << "nothing" << -1 << true;
    // The file is on disk in this row as well, but the window never loaded it. The question about
    // another program's changes therefore must not appear.
    QTest::newRow("nothing loaded: asks where") << false << "nothing" << -1 << true;
    QTest::newRow("rewritten by another program, kept") << true << "rewrite" << 0 << false;
    QTest::newRow("rewritten by another program, overwritten") << true << "rewrite" << 1 << true;
    QTest::newRow("made read-only") << true << "read-only" << -1 << false;
}

void TestDataFileWindow::saveWritesTheCurrentFileInPlace()
{
    QFETCH(bool, loaded);
    QFETCH(QString, meanwhile);
    QFETCH(int, overwrite);
    QFETCH(bool, saved);
    const QString current = fixture->FilePath("current.msd");
    TestFiles::Write(current, steadyFile);
    if (loaded)
        fixture->window->LoadSubsFromCommandLine(current);
    else
        fixture->prompts.saveFileNames.enqueue(current);
    WindowRecords::AddUnsaved(*fixture->window, WindowRecords::Record({"Mine", "Bill"}));
    const QByteArray theirs = steadyFile + "Theirs\tBill\n";
    if (meanwhile == "rewrite") {
        TestFiles::Write(current, theirs);
        QFile file(current);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Moves the time clearly past that of the load, since the two writes may be only moments
        // apart.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    }
    // Only the file loses its write permission. The folder keeps its own, so on Unix a new file
    // could still be moved over this one; the save has to fail all the same.
    if (meanwhile == "read-only")
        QVERIFY(QFile::setPermissions(current, QFileDevice::ReadOwner));
    if (overwrite >= 0)
        fixture->prompts.overwriteChoices.enqueue(overwrite == 1);

    fixture->window->Actions().saveInPlace->trigger();

    // With a current file no dialog may open, so no name is proposed. Without one, the dialog
    // starts from the default name.
    QCOMPARE(fixture->prompts.proposedNames, loaded ? QStringList() : QStringList{"subs.txt"});
    QCOMPARE(fixture->prompts.overwriteQuestions, overwrite >= 0 ? 1 : 0);
    QCOMPARE(TestFiles::Contents(current).contains("Mine"), saved);
    QCOMPARE(fixture->window->Book().UpdatedData(), !saved);
    // A refusal must leave the other program's version exactly as it was, including the line it
    // added.
    if (meanwhile == "rewrite" && !saved)
        QCOMPARE(TestFiles::Contents(current), theirs);
    if (meanwhile == "read-only") {
        QCOMPARE(fixture->prompts.messages.size(), 1);
        QVERIFY2(fixture->prompts.messages.constFirst().startsWith("Could not save file: "),
                 qPrintable(fixture->prompts.messages.constFirst()));
    } else {
        QVERIFY(fixture->prompts.messages.isEmpty());
    }
    QCOMPARE(QDir(fixture->folder.path()).entryList(QDir::Files), QStringList{"current.msd"});
    QVERIFY(fixture->window->lblWorking->isHidden());
}

void TestDataFileWindow::unsavedChangesAreSavedInPlace_data()
{
    // Three routes lead to the same question: the Load action, a file named on the command line
    // and closing the window. Choosing Save must act alike in each.
    QTest::addColumn<QString>("then");  // what asked about the unsaved changes
    QTest::newRow("load") << "load";
    QTest::newRow("named file") << "named";
    QTest::newRow("close") << "close";
}

void TestDataFileWindow::unsavedChangesAreSavedInPlace()
{
    QFETCH(QString, then);
    const QString current = fixture->FilePath("current.msd");
    TestFiles::Write(current, steadyFile);
    TestFiles::Write(fixture->FilePath("other.msd"), steadyFile);
    fixture->window->LoadSubsFromCommandLine(current);
    WindowRecords::AddUnsaved(*fixture->window, WindowRecords::Record({"Unsaved"}));
    fixture->prompts.unsavedChoices.enqueue(Prompts::UnsavedChoice::Save);
    if (then == "load") {
        fixture->prompts.openFileNames.enqueue(fixture->FilePath("other.msd"));
        fixture->window->Actions().load->trigger();
    } else if (then == "named") {
        fixture->window->LoadSubsFromCommandLine(fixture->FilePath("other.msd"));
    } else {
        fixture->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(fixture->window.get()));
        QVERIFY(fixture->window->close());
    }
    QCOMPARE(fixture->prompts.unsavedQuestions, 1);
    // The window knows its current file, so Save writes there without a dialog.
    QVERIFY(fixture->prompts.proposedNames.isEmpty());
    // The added record ends up in current.msd before the next file is loaded or the window closes.
    QCOMPARE(TestFiles::Contents(current), steadyFile + "Unsaved\n");
}

void TestDataFileWindow::longFileLetsTheWindowRepaint()
{
    QByteArray lines;
    for (int i = 0; i < 2500; ++i)
        lines += "Sub " + QByteArray::number(i) + "\tBill\t\t\t$1.00\tMonthly\t01/01/2024\t03/20/2024\tYes\n";
    TestFiles::Write(fixture->FilePath("long.msd"), lines);
    // The counter may already have been raised by earlier work, so only the difference across the
    // load is compared.
    const long before = EventPass::Count();
    fixture->window->LoadSubsFromCommandLine(fixture->FilePath("long.msd"));
    // The exact count guards both sides: none would freeze the window during a long load, and one
    // for every row would slow it down.
    QCOMPARE(EventPass::Count() - before, 2L);
    QCOMPARE(fixture->window->listBox_subs->RowCount(), 2500);
    // Each of the 2500 rows costs $1.00 and is due on 03/20, still ahead this month. The total is
    // written without a thousands separator.
    QCOMPARE(fixture->window->txtStillDue->text(), QString("$2500.00"));

    fixture->prompts.saveFileNames.enqueue(fixture->FilePath("copy.msd"));
    const long beforeSave = EventPass::Count();
    fixture->window->Actions().save->trigger();
    // Saving the same 2500 rows has to let events through just as often as loading them did.
    QCOMPARE(EventPass::Count() - beforeSave, 2L);
}

void TestDataFileWindow::viewsNarrowTheListOnly()
{
    // The dates sit on the edges of the views as seen from 03/10: the day before, today itself,
    // the last day of next month and the first day after it, with one from last month.
    TestFiles::Write(fixture->FilePath("views.msd"), "Past\tBill\t\t\t$1.00\tMonthly\t\t03/09/2024\tYes\n"
                                                     "Today\tBill\t\t\t$2.00\tMonthly\t\t03/10/2024\tYes\n"
                                                     "Next\tBill\t\t\t$3.00\tMonthly\t\t04/30/2024\tYes\n"
                                                     "Later\tBill\t\t\t$4.00\tMonthly\t\t05/01/2024\tYes\n"
                                                     "February\tBill\t\t\t$5.00\tMonthly\t\t02/01/2024\tYes\n");
    fixture->window->LoadSubsFromCommandLine(fixture->FilePath("views.msd"));
    const RecordList master = fixture->window->Book().SubsMasterData();
    // Both totals are noted while every row is shown, because they must count the whole book
    // whichever view is chosen.
    const QString stillDue = fixture->window->txtStillDue->text(), dueNext = fixture->window->txtDueNext->text();

    struct View {
        int index;
        QStringList names;
    };
    // View 1 shows everything up to the end of next month, overdue rows included, so only 05/01
    // drops out. View 2 runs from today to the end of this month, so 03/09 is already too early.
    // View 0 shows every row.
    const View views[] = {{2, {"Past", "Today", "Next", "Later", "February"}}, // selected below in this order
                          {1, {"Past", "Today", "Next", "February"}},
                          {2, {"Today"}},
                          {0, {"Past", "Today", "Next", "Later", "February"}}};
    for (const View& view : views) {
        WindowRecords::ChooseView(*fixture->window, view.index);
        // The first entry only narrows the list to view 2, and its names are not compared. Going
        // from there to the wider view 1 shows that a view is drawn from the master list, not from
        // the rows left on screen.
        if (&view == &views[0])
            continue;
        QCOMPARE(column(*fixture->window->listBox_subs, 0), view.names);
        QCOMPARE(fixture->window->popRecordsShowing->currentIndex(), view.index);
        QCOMPARE(fixture->window->Book().SubsMasterData(), master);
        QCOMPARE(fixture->window->txtStillDue->text(), stillDue);
        QCOMPARE(fixture->window->txtDueNext->text(), dueNext);
        QVERIFY(!fixture->window->Book().UpdatedData());
    }
}

void TestDataFileWindow::unreadableRowsAreNamedOnce()
{
    TestFiles::Write(fixture->FilePath("bad.msd"), "Good\tBill\t\t\t$5.00\tMonthly\t02/15/2024\t03/15/2024\tNo\n"
                                                   "Broken date\tBill\t\t\t$5.00\tAnnually\t\t2024-03-15\tNo\n"
                                                   "Broken cost\tBill\t\t\tfree\tMonthly\t\t03/20/2024\tYes\n"
                                                   "\tBill\t\t\t$1.00\tMonthly\t\tsoon\tYes\n"
                                                   "\x01\x02\xff garbage\n"
                                                   "\n");
    fixture->window->LoadSubsFromCommandLine(fixture->FilePath("bad.msd"));
    // All six lines become rows, the garbage and the empty one included, so a later save has them
    // to write back.
    QCOMPARE(fixture->window->listBox_subs->RowCount(), 6);
    // Everything that could not be read is gathered into a single message, not one for each row.
    QCOMPARE(fixture->prompts.messages.size(), 1);
    const QString message = fixture->prompts.messages.constFirst();
    // Each once, though the first can neither be rolled nor counted.
    for (const char* name : {"Broken date", "Broken cost", "(no name)"})
        QVERIFY2(message.count(name) == 1, qPrintable(message));
    // A row that simply has no date or cost is left out without a word.
    for (const char* name : {"Good", "garbage"})
        QVERIFY2(!message.contains(name), qPrintable(message));
    // Good renews by itself, but 03/15 is still ahead of today, so its date stays.
    QCOMPARE(fixture->window->listBox_subs->CellText(0, 7), QString("03/15/2024"));
    // Only Good is counted. Broken date has the same cost, and including it would give $10.00.
    QCOMPARE(fixture->window->txtStillDue->text(), QString("$5.00"));
}

QTEST_MAIN(TestDataFileWindow)
#include "tst_DataFileWindow.moc"
