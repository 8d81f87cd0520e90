/*
 * Drives SubscriptionBook without a window, through loading, changing and saving, and watches its
 * signals, totals, modified flag and file path. The clock stands at 10 March 2024, and the
 * expected dates and sums follow from that day: dates that have passed are moved on, and amounts
 * count as still due or due next. Most tests write a file into a shared temporary folder, act on a
 * book, and compare the result with exact texts or with the very same record pointers. The
 * progress callback doubles as a way to act in the middle of a load, which is how another
 * program's write is played.
 */
#include "../support/TestFiles.h"
#include "FixedClock.h"
#include "SafeWrite.h"
#include "SubscriptionBook.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList names(const SubscriptionBook& book)
{
    QStringList texts;
    // The field is passed on with its size, since a string_view need not end in a null character.
    for (const RecordPtr& record : book.SubsMasterData())
        texts.append(QString::fromUtf8(record->field(0).data(), static_cast<qsizetype>(record->field(0).size())));
    return texts;
}

QStringList texts(const SubscriptionBook::Names& names)
{
    QStringList list;
    for (const std::string& name : names)
        list.append(QString::fromStdString(name));
    return list;
}

// Lines enough for the load to report progress once, in the middle of the read.
QByteArray progressingFile(const QByteArray& name, int extraLines = 0)
{
    QByteArray lines;
    // A report comes after each full thousand lines, so 1500 lines give one, with 500 still to be
    // read. The date 03/20/2024 is still ahead of the clock, so loading moves nothing.
    for (int i = 0; i < 1500 + extraLines; ++i)
        lines += name + ' ' + QByteArray::number(i) + "\tBill\t\t\t$1.00\tMonthly\t01/01/2024\t03/20/2024\tYes\n";
    return lines;
}

// On 10 March 2024, Hulu rolls to April, Bill is due this month and Office rolls two years.
const QByteArray threeRows = "Hulu\tStreaming\tHulu\tCredit Card\t$7.99\tMonthly\t01/05/2024\t02/05/2024\tNo\n"
                             "Bill\tBill\t\tBank Account\t$20.00\tMonthly\t02/25/2024\t03/25/2024\tYes\n"
                             "Office\tSoftware Service\tMicrosoft\tPaypal\t$99.99\tAnnually\t03/09/2022\t03/09/2023\tNo\n";

}  // namespace

// The document on its own, with no window: what a load, a change and a save do to it.
class TestSubscriptionBook : public QObject {
    Q_OBJECT
private slots:
    void init();
    void loadRollTotalChangeAndSave();
    void loadAnnouncesEveryRecordOnce();
    void unopenableFileChangesNothing();
    void readErrorKeepsWhatWasRead();
    void addRemoveAndReplaceSignalTheirRecord();
    void addAllAnnouncesOnceAndRemoveAllTakesThemBack();
    void unreadableRowIsNamedOnce();
    void failedSaveKeepsTheFlagAndTheFile();
    void longFileReportsProgress();
    void anotherProgramsWriteDuringTheRead_data();
    void anotherProgramsWriteDuringTheRead();
    void savingInPlaceWritesTheFileOpenedByARelativePath_data();
    void savingInPlaceWritesTheFileOpenedByARelativePath();

private:
    QString path(const QString& name) const { return directory.filePath(name); }

    FixedClock clock{{{2024, 3, 10}, 14 * 3600}};
    // One folder serves the whole run, so files from earlier tests are still there. Each test
    // writes the files it depends on.
    QTemporaryDir directory;
};

void TestSubscriptionBook::init()
{
    QVERIFY(directory.isValid());
}

void TestSubscriptionBook::loadRollTotalChangeAndSave()
{
    TestFiles::Write(path("subs.msd"), threeRows);
    SubscriptionBook book(clock);
    QSignalSpy modified(&book, &SubscriptionBook::modifiedChanged);
    const SubscriptionBook::LoadOutcome loaded = book.Load(path("subs.msd"));
    QVERIFY(loaded.opened);
    QVERIFY(loaded.error.isEmpty());
    QVERIFY(loaded.unreadable.empty());
    QCOMPARE(names(book), (QStringList{"Hulu", "Bill", "Office"}));
    // 02/05 and 03/05 have both passed on 10 March, so the monthly date moves two steps.
    QCOMPARE(book.SubsMasterData()[0]->field(7), std::string_view("04/05/2024"));
    QCOMPARE(book.SubsMasterData()[2]->field(7), std::string_view("03/09/2025"));  // yesterday's is past
    // Bill falls on 25 March and counts as still due. Hulu, now in April, counts as due next, and
    // Office, now in 2025, counts in neither.
    QCOMPARE(Balances::AmountIn(book.Totals().stillDue, "$"), 20.00);
    QCOMPARE(Balances::AmountIn(book.Totals().dueNext, "$"), 7.99);
    QVERIFY(book.UpdatedData());  // the dates moved
    QCOMPARE(book.FilePath(), path("subs.msd"));

    book.Save(path("subs.msd"));
    QVERIFY(!book.UpdatedData());
    // Two signals: one when the load moved dates and set the flag, one when the save cleared it.
    QCOMPARE(modified.size(), 2);

    const RecordPtr bill = book.SubsMasterData()[1];
    // A copy, so the record in the book stays as it is until Replace takes the new fields over.
    SubscriptionRecord changed = *bill;
    changed.setField(4, "$25.00");
    book.Replace(bill, changed);
    QCOMPARE(book.SubsMasterData()[1], bill);  // same record, same place
    QCOMPARE(Balances::AmountIn(book.Totals().stillDue, "$"), 25.00);
    QVERIFY(book.UpdatedData());

    book.Save(path("out.msd"));
    // The last payment dates moved along with the next ones: Hulu went from 01/05 and 02/05 to
    // 03/05 and 04/05.
    QCOMPARE(TestFiles::Contents(path("out.msd")),
             QByteArray("Hulu\tStreaming\tHulu\tCredit Card\t$7.99\tMonthly\t03/05/2024\t04/05/2024\tNo\n"
                        "Bill\tBill\t\tBank Account\t$25.00\tMonthly\t02/25/2024\t03/25/2024\tYes\n"
                        "Office\tSoftware Service\tMicrosoft\tPaypal\t$99.99\tAnnually\t03/09/2024\t03/09/2025\tNo\n"));
    QCOMPARE(book.FilePath(), path("out.msd"));
    QVERIFY(!book.UpdatedData());
}

void TestSubscriptionBook::loadAnnouncesEveryRecordOnce()
{
    QByteArray lines;
    for (int i = 0; i < 20000; ++i)
        lines += "Sub " + QByteArray::number(i) + "\tBill\n";
    // The widest line comes last, with eleven fields, so the column count has to grow in the
    // middle of the load.
    lines += "Wide\ta\tb\tc\td\te\tf\tg\th\ti\tj\n";
    TestFiles::Write(path("long.msd"), lines);
    SubscriptionBook book(clock);
    book.Adopt({std::make_shared<SubscriptionRecord>(SubscriptionRecord{"Earlier"})});

    QList<std::pair<qsizetype, qsizetype>> appended;
    int resets = 0;
    // The reset must come once, before the first batch, with the earlier record already gone.
    connect(&book, &SubscriptionBook::reset, this, [&] {
        ++resets;
        QVERIFY(appended.isEmpty());
        QVERIFY(book.SubsMasterData().empty());
    });
    connect(&book, &SubscriptionBook::recordsAppended, this, [&](qsizetype first, qsizetype count) {
        appended.append({first, count});
        // Columns are known before the records that need them are announced.
        for (qsizetype i = first; i < first + count; ++i)
            QVERIFY(book.SubsMasterData()[static_cast<std::size_t>(i)]->size() <= book.ColumnCount());
    });
    book.Load(path("long.msd"));

    QCOMPARE(resets, 1);
    qsizetype next = 0;
    for (const auto& [first, count] : appended) {
        // Each batch starts where the one before ended, so there is no gap and no record announced
        // twice.
        QCOMPARE(first, next);
        next += count;
    }
    QCOMPARE(next, qsizetype(20001));
    // One batch for each thousand of the 20,001 records would make 21.
    QVERIFY2(appended.size() < 15, "records come in growing steps, not one per thousand");
    QCOMPARE(book.ColumnCount(), std::size_t(11));
}

void TestSubscriptionBook::unopenableFileChangesNothing()
{
    TestFiles::Write(path("good.msd"), threeRows);
    SubscriptionBook book(clock);
    book.Load(path("good.msd"));
    // The load moved dates and so set the modified flag; saving clears it and leaves the book in a
    // settled state.
    book.Save(path("good.msd"));
    const RecordList before = book.SubsMasterData();
    QSignalSpy resets(&book, &SubscriptionBook::reset);

    const SubscriptionBook::LoadOutcome outcome = book.Load(path("missing.msd"));
    QVERIFY(!outcome.opened);
    QVERIFY(!outcome.error.isEmpty());
    // The lists hold pointers, so this asks for the same record objects and not just equal ones.
    QCOMPARE(book.SubsMasterData(), before);
    QCOMPARE(book.FilePath(), path("good.msd"));
    QCOMPARE(resets.size(), 0);
}

void TestSubscriptionBook::readErrorKeepsWhatWasRead()
{
#ifdef Q_OS_LINUX
    SubscriptionBook book(clock);
    book.Adopt({std::make_shared<SubscriptionRecord>(SubscriptionRecord{"Earlier"})});
    // This file opens, but reading it fails at once.
    const SubscriptionBook::LoadOutcome outcome = book.Load("/proc/self/mem");
    // The file did open, so the earlier record is dropped. Nothing could be read in its place,
    // hence the empty list.
    QVERIFY(outcome.opened);
    QVERIFY(!outcome.error.isEmpty());
    QVERIFY(book.SubsMasterData().empty());
    QVERIFY(book.FilePath().isEmpty());  // never offered as the place to save
#else
    QSKIP("needs a file that opens but cannot be read");
#endif
}

void TestSubscriptionBook::addRemoveAndReplaceSignalTheirRecord()
{
    SubscriptionBook book(clock);
    const RecordPtr kept = std::make_shared<SubscriptionRecord>(
        SubscriptionRecord{"Kept", "Bill", "", "", "$5.00", "Monthly", "", "03/20/2024", "Yes", "extra key"});
    book.Adopt({kept});
    QVERIFY(!book.UpdatedData());

    // The spies are set up after Adopt, so its own signals are not counted.
    QSignalSpy appended(&book, &SubscriptionBook::recordsAppended);
    QSignalSpy changed(&book, &SubscriptionBook::recordChanged);
    QSignalSpy removed(&book, &SubscriptionBook::recordRemoved);
    const RecordPtr added = std::make_shared<SubscriptionRecord>(
        SubscriptionRecord{"New", "Bill", "", "", "$1.00", "Monthly", "01/05/2024", "02/05/2024", "No"});
    book.Add(added);
    QCOMPARE(appended.size(), 1);
    QCOMPARE(appended.at(0).at(0).value<qsizetype>(), qsizetype(1));
    QCOMPARE(added->field(7), std::string_view("04/05/2024"));  // rolled like every other
    QVERIFY(book.UpdatedData());
    // Only Kept, due on 20 March, counts here. New was moved on to April.
    QCOMPARE(Balances::AmountIn(book.Totals().stillDue, "$"), 5.00);

    book.Replace(kept, SubscriptionRecord{"Kept", "Bill", "", "", "$6.00", "Monthly", "", "03/20/2024", "Yes"});
    QCOMPARE(changed.size(), 1);
    // The signal carries the pointer that was already in the list: Replace changes the record in
    // place.
    QCOMPARE(changed.at(0).at(0).value<RecordPtr>(), kept);
    QCOMPARE(kept->field(9), std::string_view("extra key"));  // keys beyond the nine stay
    QCOMPARE(Balances::AmountIn(book.Totals().stillDue, "$"), 6.00);

    QVERIFY(book.Remove(kept));
    QCOMPARE(removed.size(), 1);
    QCOMPARE(book.SubsMasterData(), RecordList{added});
    QCOMPARE(Balances::AmountIn(book.Totals().stillDue, "$"), 0.00);
    QVERIFY(!book.Remove(kept));  // not there any more
}

void TestSubscriptionBook::addAllAnnouncesOnceAndRemoveAllTakesThemBack()
{
    TestFiles::Write(path("subs.msd"), threeRows);
    SubscriptionBook book(clock);
    book.Load(path("subs.msd"));
    book.Save(path("subs.msd"));
    const RecordList loaded = book.SubsMasterData();
    const RecordPtr stale = std::make_shared<SubscriptionRecord>(
        SubscriptionRecord{"Stale", "Bill", "", "", "$1.00", "Monthly", "01/05/2024", "02/05/2024", "No"});
    const RecordPtr costly = std::make_shared<SubscriptionRecord>(
        SubscriptionRecord{"Costly", "Bill", "", "", "lots", "Monthly", "", "03/20/2024", "Yes"});
    QSignalSpy appended(&book, &SubscriptionBook::recordsAppended);
    QSignalSpy removed(&book, &SubscriptionBook::recordRemoved);

    // Lots is no amount, so AddAll names the record, but still takes it into the list.
    QCOMPARE(texts(book.AddAll({stale, costly})), QStringList{"Costly"});
    QCOMPARE(appended.size(), 1);
    // The signal gives the first new index and the number of records: three were there, and two
    // came in.
    QCOMPARE(appended.at(0).at(0).value<qsizetype>(), qsizetype(3));
    QCOMPARE(appended.at(0).at(1).value<qsizetype>(), qsizetype(2));
    QCOMPARE(names(book), (QStringList{"Hulu", "Bill", "Office", "Stale", "Costly"}));
    QCOMPARE(stale->field(7), std::string_view("04/05/2024"));  // rolled like every other
    QCOMPARE(Balances::AmountIn(book.Totals().dueNext, "$"), 7.99 + 1.00);
    QVERIFY(book.UpdatedData());
    QCOMPARE(book.FilePath(), path("subs.msd"));

    // Only these records go, whatever else is in the list or not in it.
    const RecordPtr stranger = std::make_shared<SubscriptionRecord>(SubscriptionRecord{"Stranger"});
    // The order given does not have to match the list, and the record that was not in the book is
    // passed over without a signal, hence two signals for three records.
    QVERIFY(book.RemoveAll({costly, stranger, stale}).empty());
    QCOMPARE(removed.size(), 2);
    QCOMPARE(book.SubsMasterData(), loaded);
    QCOMPARE(Balances::AmountIn(book.Totals().dueNext, "$"), 7.99);

    // Back again, the same records; the unreadable one is named again.
    QCOMPARE(texts(book.AddAll({stale, costly})), QStringList{"Costly"});
    QCOMPARE(book.SubsMasterData(), (RecordList{loaded[0], loaded[1], loaded[2], stale, costly}));

    appended.clear();
    QVERIFY(book.AddAll({}).empty());
    QCOMPARE(appended.size(), 0);
}

void TestSubscriptionBook::unreadableRowIsNamedOnce()
{
    SubscriptionBook book(clock);
    // Neither its date can be rolled nor its cost counted: one name all the same.
    const SubscriptionBook::Names names = book.Adopt(
        {std::make_shared<SubscriptionRecord>(
             SubscriptionRecord{"Broken", "Bill", "", "", "free", "Monthly", "", "soon", "No"}),
         std::make_shared<SubscriptionRecord>(
             SubscriptionRecord{"Costly", "Bill", "", "", "lots", "Monthly", "", "03/20/2024", "Yes"})});
    // Broken fails twice, at its date and at its cost, so the names must be gathered without
    // repeats.
    QCOMPARE(texts(names), (QStringList{"Broken", "Costly"}));
}

void TestSubscriptionBook::failedSaveKeepsTheFlagAndTheFile()
{
    TestFiles::Write(path("locked.msd"), "Previous\n");
    QVERIFY(QFile::setPermissions(path("locked.msd"), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    SubscriptionBook book(clock);
    book.Add(std::make_shared<SubscriptionRecord>(SubscriptionRecord{"Unsaved"}));
    try {
        book.Save(path("locked.msd"));
        QFAIL("a read-only file was written");
    } catch (const SafeWrite::Failure& failure) {
        QVERIFY2(QString::fromUtf8(failure.what()).contains("locked.msd"), failure.what());
    }
    // A failed save must neither clear the flag nor take over the path, or the user could close
    // the book believing the change was stored.
    QVERIFY(book.UpdatedData());
    QVERIFY(book.FilePath().isEmpty());
    QCOMPARE(TestFiles::Contents(path("locked.msd")), QByteArray("Previous\n"));
}

void TestSubscriptionBook::longFileReportsProgress()
{
    QByteArray lines;
    for (int i = 0; i < 2500; ++i)
        lines += "Sub " + QByteArray::number(i) + "\tBill\t\t\t$1.00\tMonthly\t01/01/2024\t03/20/2024\tYes\n";
    TestFiles::Write(path("long.msd"), lines);
    SubscriptionBook book(clock);
    int passes = 0;
    book.SetProgress([&passes] { ++passes; });
    book.Load(path("long.msd"));
    QCOMPARE(passes, 2);  // after each full thousand lines
    QCOMPARE(Balances::AmountIn(book.Totals().stillDue, "$"), 2500.00);
    passes = 0;
    book.Save(path("copy.msd"));
    QCOMPARE(passes, 2);
    // The same bytes come out because the date of each line, 03/20/2024, lies ahead of the clock
    // and is not moved.
    QCOMPARE(TestFiles::Contents(path("copy.msd")), lines);
}

void TestSubscriptionBook::anotherProgramsWriteDuringTheRead_data()
{
    QTest::addColumn<QString>("meanwhile");  // what another program does while the book reads
    QTest::addColumn<QString>("shown");      // whose records the book holds after the load
    QTest::addColumn<bool>("changedOnDisk");
    QTest::addColumn<bool>("complete");  // read whole, and so the place to save to
    // A sync tool's rename leaves the open file as it was: what was read is whole, and the
    // file now at the path is another program's.
    QTest::newRow("replaced by a rename") << "replace" << "Ours" << true << true;
    // The book has to notice the change and read again. The second read is undisturbed, so it
    // counts as complete.
    QTest::newRow("rewritten in place, read again") << "rewrite once" << "Theirs" << false << true;
    // Here no read is ever undisturbed, so the load ends with an error and without a path to save
    // to.
    QTest::newRow("rewritten at every read") << "rewrite always" << "Theirs" << false << false;
}

void TestSubscriptionBook::anotherProgramsWriteDuringTheRead()
{
    QFETCH(QString, meanwhile);
    QFETCH(QString, shown);
    QFETCH(bool, changedOnDisk);
    QFETCH(bool, complete);
    const QString file = path("shared.msd");
    TestFiles::Write(file, progressingFile("Ours"));
    SubscriptionBook book(clock);
    int writes = 0;
    // Runs inside the load. The test writes++ == 0 lets the first two cases act on the first
    // report only. The last case acts on each one and adds a line every time, 1501 and then 1502,
    // so that no two versions have the same size.
    book.SetProgress([&] {
        if (meanwhile == "replace" && writes++ == 0)
            SafeWrite::ToPath(file, [](const QString& temporary) { TestFiles::Write(temporary, progressingFile("Theirs")); });
        else if (meanwhile == "rewrite once" && writes++ == 0)
            TestFiles::Write(file, progressingFile("Theirs"));
        else if (meanwhile == "rewrite always")
            TestFiles::Write(file, progressingFile("Theirs", ++writes));
    });
    const SubscriptionBook::LoadOutcome outcome = book.Load(file);

    // Without this a load that never reported progress would pass through no write at all and
    // prove nothing.
    QVERIFY(writes > 0);
    QVERIFY(names(book).constFirst().startsWith(shown));
    if (complete)
        QCOMPARE(names(book).size(), 1500);
    QCOMPARE(outcome.error.isEmpty(), complete);
    // A load that was not complete must leave the path empty, so that saving in place cannot put a
    // partial list over the file.
    QCOMPARE(book.FilePath(), complete ? file : QString());
    QCOMPARE(book.FileChangedOnDisk(), changedOnDisk);
}

void TestSubscriptionBook::savingInPlaceWritesTheFileOpenedByARelativePath_data()
{
    QTest::addColumn<QString>("folderAtSave");  // the working folder once the file is open
    QTest::newRow("another folder") << "elsewhere";
    QTest::newRow("the file's own folder, which would double it") << "files";
}

void TestSubscriptionBook::savingInPlaceWritesTheFileOpenedByARelativePath()
{
    QFETCH(QString, folderAtSave);
    QVERIFY(QDir(directory.path()).mkpath("files") && QDir(directory.path()).mkpath("elsewhere"));
    TestFiles::Write(path("files/subs.msd"), "Old\tBill\t\t\t$1.00\tMonthly\t01/01/2024\t03/20/2024\tYes\n");
    // The working folder belongs to the whole process, so it has to be put back for the tests that
    // follow.
    const QString startingFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(directory.path()));
    SubscriptionBook book(clock);
    const SubscriptionBook::LoadOutcome loaded = book.Load("files/subs.msd");
    QVERIFY(QDir::setCurrent(path(folderAtSave)));
    book.Add(std::make_shared<SubscriptionRecord>(SubscriptionRecord{"New"}));
    // Caught here so that the working folder is put back before QFAIL returns. For the same reason
    // the load's error is looked at only after the folder is restored.
    try {
        book.Save(book.FilePath());
    } catch (const std::exception& failure) {
        QDir::setCurrent(startingFolder);
        QFAIL(failure.what());
    }
    QVERIFY(QDir::setCurrent(startingFolder));
    QVERIFY2(loaded.error.isEmpty(), qPrintable(loaded.error));
    // The path has to be made absolute at loading. Kept as files/subs.msd, it would mean
    // files/files/subs.msd once the working folder is files.
    QCOMPARE(book.FilePath(), path("files/subs.msd"));
    QVERIFY(TestFiles::Contents(path("files/subs.msd")).contains("New"));
}

QTEST_GUILESS_MAIN(TestSubscriptionBook)
#include "tst_SubscriptionBook.moc"
