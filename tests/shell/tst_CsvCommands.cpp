/*
 * Runs the CSV export and import of a main window through its menu actions, with file names
 * answered from a script and the messages collected. Each test gets a new window on a fixed clock,
 * loads six subscriptions where it needs them, queues a file name and then triggers the action;
 * the name has to be queued first, as it is asked for while the action runs. What follows is
 * checked in the messages, the book, the list and the undo state. A scripted answer left over
 * fails the test at cleanup.
 */
#include "../support/RecordTexts.h"
#include "../support/SixSubscriptions.h"
#include "../support/TestFiles.h"
#include "CsvReader.h"
#include "WindowFixture.h"

#include <QAction>
#include <QDir>
#include <QTest>

#include <optional>

namespace {


// Line 4 has a stray quote and line 8 a quote never closed; Lots has a cost that cannot be
// read, and Music's renewal has passed.
const QByteArray imported = "Name,Cost,Billing Cycle,Last Payment Date,Auto Renews,Expires\r\n"
                            "Music,$9.99,Monthly,01/05/2024,02/05/2024,No\r\n"
                            "\"Hulu, Live\",\"$1,249.99\",Annually,,06/01/2024,No\r\n"
                            "Broken\"x,$1,,,,\r\n"
                            "Lots,lots,Monthly,,03/20/2024,Yes\r\n"
                            "\r\n"
                            "Gym Two,$12.00,Monthly,,04/01/2024,Yes\r\n"
                            "\"Unclosed,$2\r\n";

// The first nine texts of a record are the list's columns; what comes after them, such as
// "note=…", is cut off.
QStringList nineFields(const SubscriptionRecord& record)
{
    return RecordTexts(record).mid(0, 9);
}

// The name is the first of a record's texts.
QStringList names(const RecordList& records)
{
    QStringList list;
    for (const RecordPtr& record : records)
        list.append(RecordTexts(*record).at(0));
    return list;
}

}  // namespace

// "Export CSV…" and "Import CSV…" in the File menu, as a user meets them.
class TestCsvCommands : public QObject {
    Q_OBJECT
private slots:
    // init and cleanup run around every test and around every row of those with data, so nothing
    // is carried from one row to the next.
    void init();
    void cleanup();
    void exportWritesTheNineFieldsOfEveryRow();
    void emptyBookAsksForNoFile();
    void importAppendsRowsAndUndoesThemAsOne();
    void refusedImportChangesNothing_data();
    void refusedImportChangesNothing();
    void namesTheLinesThatCannotBeRead_data();
    void namesTheLinesThatCannotBeRead();
    void namesTheRowsWhoseDatesCannotBeRead_data();
    void namesTheRowsWhoseDatesCannotBeRead();
    void namesTheValuesThatCannotBeRead_data();
    void namesTheValuesThatCannotBeRead();
    void cancelledImportChangesNothing();

private:
    // The messages name a file by its path with the platform's separators, so the expected texts
    // have to be built the same way.
    QString shown(const QString& name) const { return QDir::toNativeSeparators(fixture->FilePath(name)); }
    void load();
    void importFile(const QString& name);

    // Optional, so that a fixture can be made and destroyed for each test while the test object
    // itself lives on.
    std::optional<WindowFixture<>> fixture;
};

void TestCsvCommands::init()
{
    // 10 March 2024, 14:00; the dates expected after rolling forward depend on it.
    fixture.emplace(LocalDateTime{{2024, 3, 10}, 14 * 3600});
}

void TestCsvCommands::cleanup()
{
    // Read before the reset, since the prompts go with the fixture. The check itself comes last
    // because a failing QVERIFY2 returns at once and would leave the old fixture standing.
    const bool everyAnswerTaken = fixture->prompts.EveryAnswerTaken();
    fixture.reset();
    QVERIFY2(everyAnswerTaken, "every scripted answer was asked for");
}

// Loads the data file; the message naming Old Plan is the load's.
void TestCsvCommands::load()
{
    TestFiles::Write(fixture->FilePath("subs.msd"), SixSubscriptions);
    fixture->window->LoadSubsFromCommandLine(fixture->FilePath("subs.msd"));
    // Leaves the tests with just the messages of the action they trigger.
    fixture->prompts.messages.clear();
}

// A failed comparison here ends this helper but not its caller, which runs on with the test
// already marked as failed. The count of 1 covers all file questions since the fixture was made,
// so a test can call this once.
void TestCsvCommands::importFile(const QString& name)
{
    fixture->prompts.openFileNames.enqueue(fixture->FilePath(name));
    fixture->window->Actions().importCsv->trigger();
    QCOMPARE(fixture->prompts.fileTypes.size(), 1);
    QCOMPARE(fixture->prompts.fileTypes.constFirst().filter(), "CSV (*.csv)");
}

// The list's nine columns, each field as the book holds it; a field beyond them stays out.
void TestCsvCommands::exportWritesTheNineFieldsOfEveryRow()
{
    load();
    // Taken before the export, so that the file is compared with what the book held when the
    // action was triggered.
    const RecordList master = fixture->window->Book().SubsMasterData();

    fixture->prompts.saveFileNames.enqueue(fixture->FilePath("export.csv"));
    fixture->window->Actions().exportCsv->trigger();

    // The file has to begin with the UTF-8 byte order mark. The \xBF escape ends because N is no
    // hexadecimal digit; a heading beginning with A to F would be swallowed by it.
    QVERIFY(TestFiles::Contents(fixture->FilePath("export.csv"))
                .startsWith("\xEF\xBB\xBFName,Type,Platform,Payment Gateway,Cost,Billing Cycle,Last Payment Date,"
                            "Auto Renews,Expires\r\nNetflix,Streaming,"));
    // Read back with the program's own reader, so that quoting is checked by the values that
    // return. The sizes are compared first, as the loop uses one index for both lists.
    const RecordList exported = CsvReader::ReadFile(fixture->FilePath("export.csv")).records;
    QCOMPARE(exported.size(), master.size());
    for (std::size_t i = 0; i < master.size(); ++i)
        QCOMPARE(RecordTexts(*exported[i]), nineFields(*master[i]));
}

// Nothing is loaded and no file name is queued: the message has to come in place of the question
// for a file.
void TestCsvCommands::emptyBookAsksForNoFile()
{
    fixture->window->Actions().exportCsv->trigger();
    QVERIFY(fixture->prompts.fileTypes.isEmpty());
    QCOMPARE(fixture->prompts.messages, QStringList{"There are no subscriptions to export."});
}

// Of the file's six rows with text four come in, and Lots is among them although its cost cannot
// be read. Music's renewal of 02/05/2024 moves on month by month to 04/05/2024, the first one
// after 10 March, and its last payment to 03/05/2024.
void TestCsvCommands::importAppendsRowsAndUndoesThemAsOne()
{
    load();
    const RecordList before = fixture->window->Book().SubsMasterData();
    TestFiles::Write(fixture->FilePath("import.csv"), imported);
    importFile("import.csv");

    // The order counts: the warning about Lots comes before the summary of the import.
    QCOMPARE(fixture->prompts.messages,
             (QStringList{"The date or cost of these subscriptions cannot be read, so they are left out of the totals "
                          "and their dates are not moved forward: Lots.\n\nCorrect them with \"Edit Subscription\".",
                          "4 subscriptions were imported from " + shown("import.csv")
                              + ".\n\nLines 4 and 8 could not be read."}));
    const RecordList after = fixture->window->Book().SubsMasterData();
    QCOMPARE(after.size(), before.size() + 4);
    // The elements compared are pointers, so a copy with equal contents would fail here.
    QVERIFY(std::equal(before.begin(), before.end(), after.begin()));  // the same records, first
    // The imported rows stand behind the six loaded ones, in the order of the file.
    const RecordList added(after.begin() + static_cast<std::ptrdiff_t>(before.size()), after.end());
    QCOMPARE(names(added), (QStringList{"Music", "Hulu, Live", "Lots", "Gym Two"}));
    // Rolled forward like every other row.
    QCOMPARE(nineFields(*added.front()),
             (QStringList{"Music", "", "", "", "$9.99", "Monthly", "03/05/2024", "04/05/2024", "No"}));
    QCOMPARE(fixture->window->listBox_subs->Model().Rows(), after);
    // The book has unsaved changes but keeps the path it was loaded from, so a later save does not
    // go to the CSV file.
    QVERIFY(fixture->window->Book().UpdatedData());
    QCOMPARE(fixture->window->Book().FilePath(), fixture->FilePath("subs.msd"));
    QCOMPARE(fixture->window->Actions().undo->text(), QString("Undo Import CSV"));

    // One undo takes away all four rows, in the book and in the list alike.
    fixture->window->Actions().undo->trigger();
    QCOMPARE(fixture->window->Book().SubsMasterData(), before);
    QCOMPARE(fixture->window->listBox_subs->Model().Rows(), before);
    QCOMPARE(fixture->window->Actions().redo->text(), QString("Redo Import CSV"));

    fixture->window->Actions().redo->trigger();
    QCOMPARE(fixture->window->Book().SubsMasterData(), after);  // the same records again
    QCOMPARE(fixture->window->listBox_subs->Model().Rows(), after);
}

// The reason is the part of the message between the file's name and the full stop.
void TestCsvCommands::refusedImportChangesNothing_data()
{
    QTest::addColumn<QByteArray>("contents");  // none: there is no such file
    QTest::addColumn<QString>("reason");
    QTest::newRow("no header") << QByteArray("Netflix,$15.49\r\nHulu,$7.99\r\n")
                               << "its first line names none of the list's columns (Name, Type, Platform, Payment "
                                  "Gateway, Cost, Billing Cycle, Last Payment Date, Auto Renews, Expires)";
    // An empty array is not a null one: this row writes a file of no bytes, while the next writes
    // none at all.
    QTest::newRow("empty") << QByteArray("") << "it holds no line with text";
    QTest::newRow("missing") << QByteArray() << "No such file or directory";
}

void TestCsvCommands::refusedImportChangesNothing()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, reason);
    load();
    const RecordList before = fixture->window->Book().SubsMasterData();
    // Null contents mean that no file is written, so the import meets a path that does not exist.
    if (!contents.isNull())
        TestFiles::Write(fixture->FilePath("refused.csv"), contents);
    importFile("refused.csv");

    QCOMPARE(fixture->prompts.messages,
             QStringList{"Nothing was imported from " + shown("refused.csv") + ": " + reason + "."});
    QCOMPARE(fixture->window->Book().SubsMasterData(), before);
    QCOMPARE(fixture->window->listBox_subs->Model().Rows(), before);
    // A refused import must leave neither unsaved changes nor a step to undo.
    QVERIFY(!fixture->window->Book().UpdatedData());
    QVERIFY(!fixture->window->Actions().undo->isEnabled());
}

void TestCsvCommands::namesTheLinesThatCannotBeRead_data()
{
    QTest::addColumn<QByteArray>("rows");  // after the header, none of them readable
    QTest::addColumn<QString>("lines");
    // Text after a closing quote makes the row unreadable.
    const QByteArray bad = "\"Broken\"x,$1\r\n";
    QTest::newRow("none") << QByteArray() << "";
    QTest::newRow("one") << bad << "\n\nLine 2 could not be read.";
    // A quoted line break spreads one row over two lines, and the message gives both ends of it.
    QTest::newRow("one row over two lines") << QByteArray("\"Two\r\nlines\"x,$1\r\n")
                                            << "\n\nLines 2 to 3 could not be read.";
    QTest::newRow("three") << bad.repeated(3) << "\n\nLines 2, 3 and 4 could not be read.";
    QTest::newRow("more than ten") << bad.repeated(13)
                                   << "\n\nLines 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 and 3 more could not be read.";
}

// The header is good, so the file is accepted and the message says that no subscriptions came in,
// unlike that of a refused file. The book and the undo state stay untouched.
void TestCsvCommands::namesTheLinesThatCannotBeRead()
{
    QFETCH(QByteArray, rows);
    QFETCH(QString, lines);
    load();
    TestFiles::Write(fixture->FilePath("bad.csv"), "Name,Cost\r\n" + rows);
    importFile("bad.csv");
    QCOMPARE(fixture->prompts.messages,
             QStringList{"No subscriptions were imported from " + shown("bad.csv") + "." + lines});
    QCOMPARE(fixture->window->Book().SubsMasterData().size(), std::size_t(6));
    QVERIFY(!fixture->window->Book().UpdatedData());
    QVERIFY(!fixture->window->Actions().undo->isEnabled());
}

void TestCsvCommands::namesTheRowsWhoseDatesCannotBeRead_data()
{
    QTest::addColumn<QByteArray>("rows");  // after the header and Gym, whose dates are read
    QTest::addColumn<QString>("message");  // after "N subscriptions were imported from …."
    const QString intro = "\n\nThe dates of these rows could not be read and were kept as written: ";
    QByteArray thirteen;
    for (int row = 1; row <= 13; ++row)
        thirteen += "Plan " + QByteArray::number(row) + ",soon,\r\n";
    // A date written year first is read too, so there is nothing to name.
    QTest::newRow("every date read") << QByteArray("Water,,2027-01-05\r\n") << "";
    // 2027 is no leap year, so 02/29/27 is not a date; Water stands between the two bad rows and
    // is not named.
    QTest::newRow("two rows") << QByteArray("Netflix,soon,\r\nWater,,2027-01-05\r\nRent,,02/29/27\r\n")
                              << intro + "Netflix, Rent.";
    // A name of nothing but a space counts as none, and a year of three digits is not read.
    QTest::newRow("no name") << QByteArray(" ,12/28/126,\r\n") << intro + "(no name).";
    QTest::newRow("more than ten") << thirteen
                                   << intro + "Plan 1, Plan 2, Plan 3, Plan 4, Plan 5, Plan 6, Plan 7, Plan 8, "
                                              "Plan 9, Plan 10 and 3 more.";
    QTest::newRow("after the lines that cannot be read")
        << QByteArray("Netflix,soon,\r\n\"Broken\"x,,\r\n") << "\n\nLine 4 could not be read." + intro + "Netflix.";
}

// Gym comes first in every file, so it is the seventh record, at index 6 behind the six loaded
// ones. Its short dates must come out in full: 1/28/27 as 01/28/2027.
void TestCsvCommands::namesTheRowsWhoseDatesCannotBeRead()
{
    QFETCH(QByteArray, rows);
    QFETCH(QString, message);
    load();
    TestFiles::Write(fixture->FilePath("dates.csv"),
                     "Name,Last Payment Date,Auto Renews\r\nGym,12/28/26,1/28/27\r\n" + rows);
    importFile("dates.csv");
    const RecordList after = fixture->window->Book().SubsMasterData();
    QVERIFY(!fixture->prompts.messages.isEmpty());
    // The last message is the import's; others may come before it. The number expected is what the
    // book gained, so rows with unreadable dates count as imported.
    QCOMPARE(
        fixture->prompts.messages.constLast(),
        QString("%1 subscriptions were imported from %2.%3").arg(after.size() - 6).arg(shown("dates.csv"), message));
    QCOMPARE(nineFields(*after.at(6)), (QStringList{"Gym", "", "", "", "", "", "12/28/2026", "01/28/2027", ""}));
}

void TestCsvCommands::namesTheValuesThatCannotBeRead_data()
{
    QTest::addColumn<QByteArray>("rows");  // after the header and Gym, whose values all read
    QTest::addColumn<QString>("message");  // after "N subscriptions were imported from …."
    const QString intro = "\n\nThese values could not be read and were left out: ";
    QByteArray thirteen;
    for (int row = 1; row <= 13; ++row)
        thirteen += "Plan " + QByteArray::number(row) + ",,often,\r\n";
    // "off" is a value the reminders can have, so it is not reported.
    QTest::newRow("every value read") << QByteArray("Water,,off,\r\n") << "";
    // A record is named once for each value left out, so Netflix appears twice. One bad line drops
    // the whole payments cell, and its line break is shown as a space.
    QTest::newRow("two rows, one with two")
        << QByteArray("Netflix,soon,7 and 3,\r\nWater,,,\"01/05/2027 $46.75\nlater $1\"\r\n")
        << intro + "Netflix (Ends: \"soon\"), Netflix (Reminders: \"7 and 3\"), "
                   "Water (Payments: \"01/05/2027 $46.75 later $1\").";
    QTest::newRow("no name") << QByteArray(" ,,often,\r\n") << intro + "(no name) (Reminders: \"often\").";
    // Ten of the thirteen values are quoted and the rest counted.
    QTest::newRow("more than ten") << thirteen
                                   << intro + "Plan 1 (Reminders: \"often\"), Plan 2 (Reminders: \"often\"), "
                                              "Plan 3 (Reminders: \"often\"), Plan 4 (Reminders: \"often\"), "
                                              "Plan 5 (Reminders: \"often\"), Plan 6 (Reminders: \"often\"), "
                                              "Plan 7 (Reminders: \"often\"), Plan 8 (Reminders: \"often\"), "
                                              "Plan 9 (Reminders: \"often\"), Plan 10 (Reminders: \"often\") and 3 more.";
}

// A value after the nine that does not read is left out and named; the rest of its row comes in.
void TestCsvCommands::namesTheValuesThatCannotBeRead()
{
    QFETCH(QByteArray, rows);
    QFETCH(QString, message);
    load();
    TestFiles::Write(fixture->FilePath("values.csv"), "Name,Ends,Reminders,Payments,Notes\r\n"
                                                      "Gym,12/28/26,\"7,3,0\",12/01/2026 $30.00,Kept\r\n"
                                                      + rows);
    importFile("values.csv");
    const RecordList after = fixture->window->Book().SubsMasterData();
    QVERIFY(!fixture->prompts.messages.isEmpty());
    QCOMPARE(
        fixture->prompts.messages.constLast(),
        QString("%1 subscriptions were imported from %2.%3").arg(after.size() - 6).arg(shown("values.csv"), message));
    // Past the nine columns the texts come in their own order, the note first, although Notes is
    // the file's last column.
    QCOMPARE(RecordTexts(*after.at(6)).mid(9), (QStringList{"note=Kept", "ends=12/28/2026", "remind=7,3,0",
                                                            "paid=12/01/2026 $30.00"}));
}

// An empty file name stands for a cancelled question. It is queued here directly because
// importFile would turn it into a path.
void TestCsvCommands::cancelledImportChangesNothing()
{
    load();
    fixture->prompts.openFileNames.enqueue(QString());
    fixture->window->Actions().importCsv->trigger();
    QVERIFY(fixture->prompts.messages.isEmpty());
    QCOMPARE(fixture->window->Book().SubsMasterData().size(), std::size_t(6));
    QVERIFY(!fixture->window->Book().UpdatedData());
}

QTEST_MAIN(TestCsvCommands)
#include "tst_CsvCommands.moc"
