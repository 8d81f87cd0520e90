#include "../support/TestFiles.h"
#include "CustomButton.h"
#include "EventPass.h"
#include "FixedClock.h"
#include "SafeWrite.h"
#include "ScriptedPrompts.h"
#include "WindowRecords.h"
#include "windowMain.h"

#include <QAction>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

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
    void anotherProgramsChangesAreNotOverwrittenUnasked_data();
    void anotherProgramsChangesAreNotOverwrittenUnasked();
    void unsavedChangesAreAskedAbout_data();
    void unsavedChangesAreAskedAbout();
    void closingAsksAboutUnsavedChanges_data();
    void closingAsksAboutUnsavedChanges();
    void longFileLetsTheWindowRepaint();
    void viewsNarrowTheListOnly();
    void unreadableRowsAreNamedOnce();

private:
    QString path(const QString& name) const { return directory->filePath(name); }

    FixedClock clock{{{2024, 3, 10}, 14 * 3600}};
    ScriptedPrompts prompts;
    windowMain* window = nullptr;
    QTemporaryDir* directory = nullptr;
};

void TestDataFileWindow::init()
{
    prompts = ScriptedPrompts();
    directory = new QTemporaryDir;
    window = new windowMain(clock, prompts);
}

void TestDataFileWindow::cleanup()
{
    delete window;
    delete directory;
    QVERIFY2(prompts.openFileNames.isEmpty() && prompts.saveFileNames.isEmpty() && prompts.unsavedChoices.isEmpty(),
             "every scripted answer was asked for");
}

void TestDataFileWindow::loadShowsRollsAndTotals()
{
    TestFiles::Write(path("subs.msd"), "Hulu\tStreaming\tHulu\tCredit Card\t$7.99\tMonthly\t01/05/2024\t02/05/2024\tNo\n"
                                "Bill\tBill\t\tBank Account\t$20.00\tMonthly\t02/25/2024\t03/25/2024\tYes\n"
                                "Office\tSoftware Service\tMicrosoft\tPaypal\t$99.99\tAnnually\t03/09/2022\t03/09/2023\tNo\n");
    prompts.openFileNames.enqueue(path("subs.msd"));
    WindowRecords::ChooseView(*window, 2);
    window->btnLoad->click();

    ReportDataListBox& list = *window->listBox_subs;
    QCOMPARE(column(list, 0), (QStringList{"Hulu", "Bill", "Office"}));
    QCOMPARE(column(list, 7), (QStringList{"04/05/2024", "03/25/2024", "03/09/2025"}));
    QCOMPARE(column(list, 6), (QStringList{"03/05/2024", "02/25/2024", "03/09/2024"}));
    QCOMPARE(window->txtStillDue->text(), QString("$20.00"));
    QCOMPARE(window->txtDueNext->text(), QString("$7.99"));
    QVERIFY(window->Book().UpdatedData());  // the dates moved
    QCOMPARE(window->popRecordsShowing->currentIndex(), 0);
    QVERIFY(!window->lblWorking->isVisible());
    QCOMPARE(prompts.fileTypes.constFirst().filter(), QString("RoVivezuvazore Data (*.msd)"));
    QVERIFY(prompts.messages.isEmpty());
    // The rows show the master list's own records.
    for (int row = 0; row < 3; ++row)
        QCOMPARE(list.Model().Record(row), window->Book().SubsMasterData()[static_cast<std::size_t>(row)]);
}

void TestDataFileWindow::commandLineLoadsElementOne_data()
{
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
    TestFiles::Write(path("my subs.msd"), steadyFile);
    arguments.replaceInStrings("FILE", path("my subs.msd"));
    window->LoadFromArguments(arguments);
    QCOMPARE(window->listBox_subs->RowCount(), rows);
    QVERIFY(!window->Book().UpdatedData());  // nothing rolled
    QVERIFY(prompts.messages.isEmpty());
}

void TestDataFileWindow::saveWritesEveryRecordAndReloadsIdentically()
{
    // Odd bytes, empty fields, a short record and a CRLF line must all come back as they were.
    const QByteArray original = "Caf\xc3\xa9 \xff\xfe\tStreaming\t\t\t$1.00\tMonthly\t01/01/2024\t03/20/2024\tYes\r\n"
                                "Short\tBill\n"
                                "Water\tBill\t\tBank Account\t$46.75\tMonthly\t02/09/2024\t03/29/2024\tYes";
    TestFiles::Write(path("in.msd"), original);
    window->LoadSubsFromCommandLine(path("in.msd"));
    WindowRecords::ChooseView(*window, 2);
    QCOMPARE(window->listBox_subs->RowCount(), 2);  // a narrowed view is shown ...

    prompts.saveFileNames.enqueue(path("out.msd"));
    window->btnSave->click();
    QCOMPARE(prompts.proposedNames, QStringList{path("in.msd")});  // where it came from
    const QByteArray expected = "Caf\xc3\xa9 \xff\xfe\tStreaming\t\t\t$1.00\tMonthly\t01/01/2024\t03/20/2024\tYes\n"
                                "Short\tBill\n"
                                "Water\tBill\t\tBank Account\t$46.75\tMonthly\t02/09/2024\t03/29/2024\tYes\n";
    QCOMPARE(TestFiles::Contents(path("out.msd")), expected);  // ... yet every record is saved
    QVERIFY(!window->Book().UpdatedData());

    window->LoadSubsFromCommandLine(path("out.msd"));
    prompts.saveFileNames.enqueue(path("again.msd"));
    window->Actions().save->trigger();
    QCOMPARE(TestFiles::Contents(path("again.msd")), expected);
    QCOMPARE(QDir(directory->path()).entryList(QDir::Files), (QStringList{"again.msd", "in.msd", "out.msd"}));
}

void TestDataFileWindow::listTakesEachFilesWidth()
{
    TestFiles::Write(path("wide.msd"), "a\tb\tc\td\te\tf\tg\th\ti\tj\tk\tl\nshort\n");
    window->LoadSubsFromCommandLine(path("wide.msd"));
    QCOMPARE(window->listBox_subs->ColumnCount(), 12);
    QCOMPARE(window->listBox_subs->model()->headerData(11, Qt::Horizontal).toString(), QString());
    QCOMPARE(window->listBox_subs->CellText(0, 11), QString("l"));
    QCOMPARE(window->listBox_subs->CellText(1, 11), QString());  // a short line's missing cells are empty
    prompts.saveFileNames.enqueue(path("out.msd"));
    window->Actions().save->trigger();
    QCOMPARE(TestFiles::Contents(path("out.msd")), QByteArray("a\tb\tc\td\te\tf\tg\th\ti\tj\tk\tl\nshort\n"));
    // A narrower file later brings the list back to its nine columns, and is saved so.
    TestFiles::Write(path("narrow.msd"), steadyFile);
    window->LoadSubsFromCommandLine(path("narrow.msd"));
    QCOMPARE(window->listBox_subs->ColumnCount(), 9);
    QCOMPARE(window->listBox_subs->model()->headerData(8, Qt::Horizontal).toString(), QString("Expires"));
    prompts.saveFileNames.enqueue(path("narrow out.msd"));
    window->Actions().save->trigger();
    QCOMPARE(TestFiles::Contents(path("narrow out.msd")), steadyFile);
}

void TestDataFileWindow::unreadableFileChangesNothing_data()
{
    QTest::addColumn<QString>("name");     // in the test's folder unless absolute
    QTest::addColumn<QString>("problem");  // after the file's name; empty: the system's reason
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
    QVERIFY(QDir(directory->path()).mkdir("folder"));
#ifdef Q_OS_UNIX
    QCOMPARE(::mkfifo(QFile::encodeName(path("fifo.msd")).constData(), 0600), 0);
#endif
    const QString chosen = QDir::isAbsolutePath(name) ? name : path(name);
    TestFiles::Write(path("good.msd"), steadyFile);
    window->LoadSubsFromCommandLine(path("good.msd"));
    const RecordList before = window->Book().SubsMasterData();

    prompts.openFileNames.enqueue(chosen);
    window->Actions().load->trigger();
    QCOMPARE(prompts.messages.size(), 1);
    // It says which file, and why.
    const QString named = "Error reading file: " + QDir::toNativeSeparators(chosen);
    if (problem.isEmpty())
        QVERIFY2(prompts.messages.constFirst().startsWith(named + ": ") && !prompts.messages.constFirst().endsWith(": "),
                 qPrintable(prompts.messages.constFirst()));
    else
        QCOMPARE(prompts.messages.constFirst(), named + problem);
    QCOMPARE(window->Book().SubsMasterData(), before);
    QCOMPARE(window->listBox_subs->RowCount(), 2);
    QVERIFY(!window->lblWorking->isVisible());
}

void TestDataFileWindow::readErrorKeepsWhatWasRead()
{
#ifdef Q_OS_LINUX
    // This file opens, but reading it fails at once.
    window->LoadSubsFromCommandLine("/proc/self/mem");
    QCOMPARE(prompts.messages.size(), 1);
    QVERIFY2(prompts.messages.constFirst().startsWith("Error reading file: "), qPrintable(prompts.messages.constFirst()));
    QCOMPARE(window->listBox_subs->RowCount(), 0);
    QVERIFY(!window->lblWorking->isVisible());
#else
    QSKIP("needs a file that opens but cannot be read");
#endif
}

void TestDataFileWindow::failedSaveKeepsThePreviousFile()
{
#ifdef Q_OS_LINUX
    // A file size limit makes the disk "full" half way through the save.
    const QByteArray previous = "Previous\tcontents\n";
    TestFiles::Write(path("subs.msd"), previous);
    RecordList records;
    for (int i = 0; i < 3000; ++i)
        records.push_back(WindowRecords::Record({"A rather long subscription name", "Streaming", "Browser",
                                                 "Credit Card", "$9.99", "Monthly", "01/01/2024", "02/01/2024", "Yes"}));
    WindowRecords::Adopt(*window, records);
    WindowRecords::AddUnsaved(*window, WindowRecords::Record({"Unsaved"}));

    std::signal(SIGXFSZ, SIG_IGN);
    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    rlimit limited = original;
    limited.rlim_cur = 64 * 1024;
    setrlimit(RLIMIT_FSIZE, &limited);
    prompts.saveFileNames.enqueue(path("subs.msd"));
    window->btnSave->click();
    setrlimit(RLIMIT_FSIZE, &original);

    QCOMPARE(prompts.messages.size(), 1);
    QVERIFY2(prompts.messages.constFirst().startsWith("Could not save file: "), qPrintable(prompts.messages.constFirst()));
    QCOMPARE(TestFiles::Contents(path("subs.msd")), previous);
    QCOMPARE(QDir(directory->path()).entryList(QDir::Files), QStringList{"subs.msd"});
    QVERIFY(window->Book().UpdatedData());
    QVERIFY(!window->lblWorking->isVisible());
#else
    QSKIP("uses a file size limit");
#endif
}

void TestDataFileWindow::saveProposesTheLastFile()
{
    TestFiles::Write(path("loaded.msd"), steadyFile);
    const struct {
        const char* step;
        QString proposed;
    } steps[] = {{"nothing loaded yet", "subs.txt"},
                 {"after saving as first.msd", path("first.msd")},
                 {"after loading loaded.msd", path("loaded.msd")}};
    for (const auto& step : steps) {
        if (QByteArray(step.step).contains("loading"))
            window->LoadSubsFromCommandLine(path("loaded.msd"));
        prompts.saveFileNames.enqueue(path("first.msd"));
        prompts.proposedNames.clear();
        window->Actions().save->trigger();
        QVERIFY2(prompts.proposedNames == QStringList{step.proposed}, step.step);
    }
}

void TestDataFileWindow::cancelledDialogsChangeNothing()
{
    TestFiles::Write(path("good.msd"), steadyFile);
    window->LoadSubsFromCommandLine(path("good.msd"));
    WindowRecords::AddUnsaved(*window, WindowRecords::Record({"Unsaved"}));
    prompts.unsavedChoices.enqueue(Prompts::UnsavedChoice::Discard);
    prompts.openFileNames.enqueue(QString());
    window->Actions().load->trigger();
    prompts.saveFileNames.enqueue(QString());
    window->btnSave->click();
    QCOMPARE(window->listBox_subs->RowCount(), 3);
    QVERIFY(window->Book().UpdatedData());
    QVERIFY(!window->lblWorking->isVisible());
    QVERIFY(prompts.messages.isEmpty());
}

void TestDataFileWindow::anotherProgramsWriteIsOfferedForReloading_data()
{
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<bool>("reload");  // the answer
    QTest::newRow("loaded again") << false << true;
    QTest::newRow("kept as it is") << false << false;
    QTest::newRow("unsaved changes: the save asks instead") << true << false;
}

void TestDataFileWindow::anotherProgramsWriteIsOfferedForReloading()
{
    QFETCH(bool, unsaved);
    QFETCH(bool, reload);
    const QString loaded = path("watched.msd");
    TestFiles::Write(loaded, steadyFile);
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    window->LoadSubsFromCommandLine(loaded);
    const int rows = window->listBox_subs->RowCount();

    // Our own save is no other program's change.
    prompts.saveFileNames.enqueue(loaded);
    window->Actions().save->trigger();
    QTest::qWait(300);
    QCOMPARE(prompts.reloadQuestions, 0);

    if (unsaved)
        WindowRecords::AddUnsaved(*window, WindowRecords::Record({"Mine", "Bill"}));
    prompts.reloadChoices.enqueue(reload);
    SafeWrite::ToPath(loaded, [](const QString& temporary) {
        TestFiles::Write(temporary, steadyFile + "Theirs\tBill\n");
    });
    if (unsaved) {
        QTest::qWait(500);
        QCOMPARE(prompts.reloadQuestions, 0);
        return;
    }
    QTRY_COMPARE(prompts.reloadQuestions, 1);
    QCOMPARE(window->listBox_subs->RowCount(), reload ? rows + 1 : rows);

    // The watch follows the file that replaced the old one.
    prompts.reloadChoices.enqueue(false);
    SafeWrite::ToPath(loaded, [](const QString& temporary) {
        TestFiles::Write(temporary, steadyFile + "Others\tBill\n");
    });
    QTRY_COMPARE(prompts.reloadQuestions, 2);
}

void TestDataFileWindow::anotherProgramsChangesAreNotOverwrittenUnasked_data()
{
    QTest::addColumn<QString>("meanwhile");  // what another program does to the loaded file
    QTest::addColumn<QString>("savedTo");     // "same" or "other"
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("overwrite");      // the answer, when asked
    QTest::newRow("nothing") << "nothing" << "same" << false << false;
    QTest::newRow("touched, same bytes") << "touch" << "same" << false << false;
    QTest::newRow("rewritten, cancelled") << "rewrite" << "same" << true << false;
    QTest::newRow("rewritten, overwritten") << "rewrite" << "same" << true << true;
    QTest::newRow("same size, other bytes") << "same size" << "same" << true << false;
    QTest::newRow("rewritten, saved elsewhere") << "rewrite" << "other" << false << false;
    QTest::newRow("deleted") << "delete" << "same" << false << false;
}

void TestDataFileWindow::anotherProgramsChangesAreNotOverwrittenUnasked()
{
    QFETCH(QString, meanwhile);
    QFETCH(QString, savedTo);
    QFETCH(bool, asked);
    QFETCH(bool, overwrite);
    const QString loaded = path("shared.msd");
    TestFiles::Write(loaded, steadyFile);
    window->LoadSubsFromCommandLine(loaded);
    WindowRecords::AddUnsaved(*window, WindowRecords::Record({"Mine", "Bill"}));

    QByteArray theirs = steadyFile;
    const QDateTime later = QFileInfo(loaded).lastModified().addSecs(5);
    if (meanwhile == "rewrite")
        theirs += "Theirs\tBill\n";
    else if (meanwhile == "same size")
        theirs[0] = 'n';
    if (meanwhile == "rewrite" || meanwhile == "same size")
        TestFiles::Write(loaded, theirs);
    if (meanwhile == "delete")
        QVERIFY(QFile::remove(loaded));
    else if (meanwhile != "nothing") {
        QFile file(loaded);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(later, QFileDevice::FileModificationTime));
    }

    const QString target = savedTo == "same" ? loaded : path("elsewhere.msd");
    prompts.saveFileNames.enqueue(target);
    if (asked)
        prompts.overwriteChoices.enqueue(overwrite);
    window->Actions().save->trigger();

    QCOMPARE(prompts.overwriteQuestions, asked ? 1 : 0);
    const bool saved = !asked || overwrite;
    QCOMPARE(window->Book().UpdatedData(), !saved);
    if (!saved)
        QCOMPARE(TestFiles::Contents(loaded), theirs);
    else
        QVERIFY(TestFiles::Contents(target).contains("Mine"));
    QVERIFY(prompts.messages.isEmpty());

    // Once saved, the file is ours again: saving once more asks nothing.
    if (saved) {
        prompts.saveFileNames.enqueue(target);
        window->Actions().save->trigger();
        QCOMPARE(prompts.overwriteQuestions, asked ? 1 : 0);
    }
}

void TestDataFileWindow::unsavedChangesAreAskedAbout_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("saveSucceeds");
    QTest::addColumn<bool>("loaded");
    QTest::newRow("save, then load") << int(Prompts::UnsavedChoice::Save) << true << true;
    QTest::newRow("save fails, no load") << int(Prompts::UnsavedChoice::Save) << false << false;
    QTest::newRow("discard, then load") << int(Prompts::UnsavedChoice::Discard) << true << true;
    QTest::newRow("cancel, no load") << int(Prompts::UnsavedChoice::Cancel) << true << false;
}

void TestDataFileWindow::unsavedChangesAreAskedAbout()
{
    QFETCH(int, choice);
    QFETCH(bool, saveSucceeds);
    QFETCH(bool, loaded);
    TestFiles::Write(path("other.msd"), steadyFile);
    WindowRecords::AddUnsaved(*window, WindowRecords::Record({"Unsaved"}));

    prompts.unsavedChoices.enqueue(Prompts::UnsavedChoice(choice));
    if (choice == int(Prompts::UnsavedChoice::Save))
        prompts.saveFileNames.enqueue(saveSucceeds ? path("saved.msd") : path("no such folder/saved.msd"));
    if (loaded)
        prompts.openFileNames.enqueue(path("other.msd"));
    window->Actions().load->trigger();

    QCOMPARE(prompts.unsavedQuestions, 1);
    QCOMPARE(window->listBox_subs->RowCount(), loaded ? 2 : 1);
    if (choice == int(Prompts::UnsavedChoice::Save) && saveSucceeds)
        QCOMPARE(TestFiles::Contents(path("saved.msd")), QByteArray("Unsaved\n"));
    QCOMPARE(window->Book().UpdatedData(), !loaded);
}

void TestDataFileWindow::closingAsksAboutUnsavedChanges_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("closes");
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
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    if (changed)
        WindowRecords::AddUnsaved(*window, WindowRecords::Record({"Unsaved"}));
    if (choice >= 0)
        prompts.unsavedChoices.enqueue(Prompts::UnsavedChoice(choice));
    if (choice == int(Prompts::UnsavedChoice::Save))
        prompts.saveFileNames.enqueue(path("closing.msd"));
    QCOMPARE(window->close(), closes);
    QCOMPARE(prompts.unsavedQuestions, changed ? 1 : 0);
    if (choice == int(Prompts::UnsavedChoice::Save))
        QVERIFY(QFile::exists(path("closing.msd")));
}

void TestDataFileWindow::longFileLetsTheWindowRepaint()
{
    QByteArray lines;
    for (int i = 0; i < 2500; ++i)
        lines += "Sub " + QByteArray::number(i) + "\tBill\t\t\t$1.00\tMonthly\t01/01/2024\t03/20/2024\tYes\n";
    TestFiles::Write(path("long.msd"), lines);
    const long before = EventPass::Count();
    window->LoadSubsFromCommandLine(path("long.msd"));
    QCOMPARE(EventPass::Count() - before, 2L);
    QCOMPARE(window->listBox_subs->RowCount(), 2500);
    QCOMPARE(window->txtStillDue->text(), QString("$2500.00"));

    prompts.saveFileNames.enqueue(path("copy.msd"));
    const long beforeSave = EventPass::Count();
    window->Actions().save->trigger();
    QCOMPARE(EventPass::Count() - beforeSave, 2L);
}

void TestDataFileWindow::viewsNarrowTheListOnly()
{
    TestFiles::Write(path("views.msd"), "Past\tBill\t\t\t$1.00\tMonthly\t\t03/09/2024\tYes\n"
                                 "Today\tBill\t\t\t$2.00\tMonthly\t\t03/10/2024\tYes\n"
                                 "Next\tBill\t\t\t$3.00\tMonthly\t\t04/30/2024\tYes\n"
                                 "Later\tBill\t\t\t$4.00\tMonthly\t\t05/01/2024\tYes\n"
                                 "February\tBill\t\t\t$5.00\tMonthly\t\t02/01/2024\tYes\n");
    window->LoadSubsFromCommandLine(path("views.msd"));
    const RecordList master = window->Book().SubsMasterData();
    const QString stillDue = window->txtStillDue->text(), dueNext = window->txtDueNext->text();

    struct View {
        int index;
        QStringList names;
    };
    const View views[] = {{2, {"Past", "Today", "Next", "Later", "February"}}, // selected below in this order
                          {1, {"Past", "Today", "Next", "February"}},
                          {2, {"Today"}},
                          {0, {"Past", "Today", "Next", "Later", "February"}}};
    for (const View& view : views) {
        WindowRecords::ChooseView(*window, view.index);
        if (&view == &views[0])
            continue;
        QCOMPARE(column(*window->listBox_subs, 0), view.names);
        QCOMPARE(window->popRecordsShowing->currentIndex(), view.index);
        QCOMPARE(window->Book().SubsMasterData(), master);
        QCOMPARE(window->txtStillDue->text(), stillDue);
        QCOMPARE(window->txtDueNext->text(), dueNext);
        QVERIFY(!window->Book().UpdatedData());
    }
}

void TestDataFileWindow::unreadableRowsAreNamedOnce()
{
    TestFiles::Write(path("bad.msd"), "Good\tBill\t\t\t$5.00\tMonthly\t02/15/2024\t03/15/2024\tNo\n"
                               "Broken date\tBill\t\t\t$5.00\tAnnually\t\t2024-03-15\tNo\n"
                               "Broken cost\tBill\t\t\tfree\tMonthly\t\t03/20/2024\tYes\n"
                               "\tBill\t\t\t$1.00\tMonthly\t\tsoon\tYes\n"
                               "\x01\x02\xff garbage\n"
                               "\n");
    window->LoadSubsFromCommandLine(path("bad.msd"));
    QCOMPARE(window->listBox_subs->RowCount(), 6);
    QCOMPARE(prompts.messages.size(), 1);
    const QString message = prompts.messages.constFirst();
    // Each once, though the first can neither be rolled nor counted.
    for (const char* name : {"Broken date", "Broken cost", "(no name)"})
        QVERIFY2(message.count(name) == 1, qPrintable(message));
    // A row that simply has no date or cost is left out without a word.
    for (const char* name : {"Good", "garbage"})
        QVERIFY2(!message.contains(name), qPrintable(message));
    QCOMPARE(window->listBox_subs->CellText(0, 7), QString("03/15/2024"));
    QCOMPARE(window->txtStillDue->text(), QString("$5.00"));
}

QTEST_MAIN(TestDataFileWindow)
#include "tst_DataFileWindow.moc"
