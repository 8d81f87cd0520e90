/*
 * Runs the CSV and calendar exports through the same tests. An ExportCommand describes what
 * differs between them: the menu action, the file type, the reader for the result and the failure
 * text. A test loads the six subscriptions, queues a file name, triggers the action and compares
 * the file, the messages and the book with what is expected. The name is queued first because the
 * save dialog takes it while the action runs.
 */
#include "../support/RecordTexts.h"
#include "../support/SixSubscriptions.h"
#include "../support/TestFiles.h"
#include "CsvReader.h"
#include "LibicalCalendar.h"
#include "WindowFixture.h"
#include "WindowRecords.h"

#include <QAction>
#include <QDir>
#include <QTest>

#include <optional>

namespace {


// The column value that names an export in the test data; commandFor turns it into the details.
enum class ListExport { Csv, Calendar };

// Gives the first field of each record, in the file's order. For a record without fields value(0)
// yields an empty text instead of failing.
QStringList csvNames(const QString& path)
{
    QStringList names;
    for (const RecordPtr& record : CsvReader::ReadFile(path).records)
        names.append(RecordTexts(*record).value(0));
    return names;
}

// Gives one summary for each event in the file's order, such as "Netflix $15.49", so a
// subscription exported twice would show up as an extra entry.
QStringList calendarSummaries(const QString& path)
{
    QStringList summaries;
    for (const CalendarEvent& event : LibicalCalendar::Read(path, 1).events)
        summaries.append(event.summary);
    return summaries;
}

// An export of the File menu, what its save dialog offers, and its file read back: one text
// for each subscription the file holds.
struct ExportCommand {
    // A pointer to a member, not to an action: it can be chosen without a window and is applied to
    // the actions of the current fixture's window later.
    QAction* MainActions::*action;
    QString filter;
    QString suffix;
    // Either csvNames or calendarSummaries, so the tests can compare both kinds of file as a list
    // of texts.
    QStringList (*read)(const QString& path);
    QString failure;  // what a failed export says before the file and the reason
};

ExportCommand commandFor(ListExport kind)
{
    if (kind == ListExport::Csv)
        return {&MainActions::exportCsv, "CSV (*.csv)", "csv", csvNames, "Could not export to CSV: "};
    return {&MainActions::exportCalendar, "iCalendar (*.ics)", "ics", calendarSummaries,
            "Could not export the calendar: "};
}

}  // namespace

// Lets the test data hold values of this type. The macro has to stand at global scope, so it
// follows the unnamed namespace.
Q_DECLARE_METATYPE(ListExport)

// The exports that take the whole book, as a user meets them: whichever rows the list shows,
// every subscription goes into the file, and the list stays as it was; a cancelled or failed
// export leaves every file as it was.
class TestExportViews : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void exportsEverySubscriptionWhateverTheView_data();
    void exportsEverySubscriptionWhateverTheView();
    void cancelledOrFailedExportKeepsWhatWasThere_data();
    void cancelledOrFailedExportKeepsWhatWasThere();

private:
    void load();

    std::optional<WindowFixture<>> fixture;
};

void TestExportViews::init()
{
    fixture.emplace(LocalDateTime{{2024, 3, 10}, 14 * 3600});
}

// Reads the prompts while the fixture still exists. The check is last, because a failure returns
// from the function and would leave the fixture standing.
void TestExportViews::cleanup()
{
    const bool everyAnswerTaken = fixture->prompts.EveryAnswerTaken();
    fixture.reset();
    QVERIFY2(everyAnswerTaken, "every scripted answer was asked for");
}

// Clears the messages at the end so that the tests can compare the whole list with what the export
// alone reported.
void TestExportViews::load()
{
    TestFiles::Write(fixture->FilePath("subs.msd"), SixSubscriptions);
    fixture->window->LoadSubsFromCommandLine(fixture->FilePath("subs.msd"));
    fixture->prompts.messages.clear();  // the load's, naming Old Plan
}

void TestExportViews::exportsEverySubscriptionWhateverTheView_data()
{
    QTest::addColumn<ListExport>("kind");
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("shownRows");
    QTest::addColumn<QStringList>("exported");  // as the file's reader finds them
    QTest::addColumn<QString>("message");       // %1: the file chosen

    // The last name holds characters outside ASCII, a comma and quotes. CSV has to quote such a
    // field and iCalendar has to escape the comma, so this entry shows that the text survives
    // writing and reading.
    const QStringList names{"Netflix", "Water", "Gym", "Old Plan", "Insurance", "Caf\xC3\xA9 \xE2\x98\x95, \"Corner\""};
    const QString exportedRows = "6 subscriptions were exported to %1.";
    // The view shows 6, 4 or 3 rows, but the expected names stay all six.
    QTest::newRow("CSV, Show All") << ListExport::Csv << 0 << 6 << names << exportedRows;
    QTest::newRow("CSV, Due Next Month") << ListExport::Csv << 1 << 4 << names << exportedRows;
    QTest::newRow("CSV, Due This Month") << ListExport::Csv << 2 << 3 << names << exportedRows;

    // Old Plan has no renewal to put in a calendar.
    const QStringList renewals{"Netflix $15.49", "Water $46.75", "Gym $30.00", "Insurance $80.00",
                               "Caf\xC3\xA9 \xE2\x98\x95, \"Corner\" $1,249.99"};
    // Six subscriptions less Old Plan leave five renewals. The one left out is reported in the
    // same message, after an empty line.
    const QString exportedRenewals = "The renewals of 5 subscriptions were exported to %1.\n\n"
                                     "1 subscription whose renewal date cannot be read, or is after the year 3000, was left out.";
    QTest::newRow("calendar, Show All") << ListExport::Calendar << 0 << 6 << renewals << exportedRenewals;
    QTest::newRow("calendar, Due Next Month") << ListExport::Calendar << 1 << 4 << renewals << exportedRenewals;
    QTest::newRow("calendar, Due This Month") << ListExport::Calendar << 2 << 3 << renewals << exportedRenewals;
}

void TestExportViews::exportsEverySubscriptionWhateverTheView()
{
    QFETCH(ListExport, kind);
    QFETCH(int, view);
    QFETCH(int, shownRows);
    QFETCH(QStringList, exported);
    QFETCH(QString, message);
    const ExportCommand command = commandFor(kind);
    windowMain& window = *fixture->window;
    ScriptedPrompts& prompts = fixture->prompts;
    load();
    WindowRecords::ChooseView(window, view);
    // Makes sure that the view really hides rows. Otherwise an export of only the shown rows could
    // pass as an export of the whole book.
    QCOMPARE(window.listBox_subs->RowCount(), shownRows);
    const RecordList master = window.Book().SubsMasterData();

    const QString chosen = fixture->FilePath("export." + command.suffix);
    prompts.saveFileNames.enqueue(chosen);
    (window.Actions().*command.action)->trigger();

    QCOMPARE(prompts.fileTypes.size(), 1);
    QCOMPARE(prompts.fileTypes.constFirst().filter(), command.filter);
    QCOMPARE(prompts.proposedNames, QStringList{fixture->FilePath("subs." + command.suffix)});  // beside the data file
    // Read back from disk, so the file has to be complete when the action returns.
    QCOMPARE(command.read(chosen), exported);
    QCOMPARE(prompts.messages, QStringList{message.arg(QDir::toNativeSeparators(chosen))});
    // The export takes hidden rows too, but it must not switch the view to reach them or mark the
    // book as changed.
    QCOMPARE(window.listBox_subs->RowCount(), shownRows);
    QCOMPARE(window.Book().SubsMasterData(), master);
    QVERIFY(!window.Book().UpdatedData());
}

void TestExportViews::cancelledOrFailedExportKeepsWhatWasThere_data()
{
    QTest::addColumn<ListExport>("kind");
    QTest::addColumn<bool>("cancelled");  // or a read-only file chosen
    QTest::newRow("CSV, cancelled") << ListExport::Csv << true;
    QTest::newRow("CSV, read-only file") << ListExport::Csv << false;
    QTest::newRow("calendar, cancelled") << ListExport::Calendar << true;
    QTest::newRow("calendar, read-only file") << ListExport::Calendar << false;
}

// The earlier file is there in both cases. When the dialog is cancelled it was not chosen and has
// to stay untouched; otherwise it is the destination and refuses to be written.
void TestExportViews::cancelledOrFailedExportKeepsWhatWasThere()
{
    QFETCH(ListExport, kind);
    QFETCH(bool, cancelled);
    const ExportCommand command = commandFor(kind);
    load();
    const QString earlierFile = fixture->FilePath("earlier." + command.suffix);
    const QByteArray earlier = "an earlier export";
    TestFiles::Write(earlierFile, earlier);
    QVERIFY(QFile::setPermissions(earlierFile, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    // Listed after the earlier file was made, so the later comparison finds only what the export
    // added or removed.
    const QStringList files = fixture->FolderEntries();

    fixture->prompts.saveFileNames.enqueue(cancelled ? QString() : earlierFile);
    (fixture->window->Actions().*command.action)->trigger();

    // Cancelling is silent. A failure gives one message made of the command's text, the path with
    // the system's separators and the reason.
    QCOMPARE(fixture->prompts.messages,
             cancelled ? QStringList()
                       : QStringList{command.failure + QDir::toNativeSeparators(earlierFile) + ": The file is read-only."});
    QCOMPARE(TestFiles::Contents(earlierFile), earlier);
    QCOMPARE(fixture->FolderEntries(), files);
}

QTEST_MAIN(TestExportViews)
#include "tst_ExportViews.moc"
