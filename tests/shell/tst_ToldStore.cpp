/*
 * Checks the memory of told payments at two levels: the in-memory rules and text format, and the
 * store that keeps that text in a file shared between copies of the program. The memory tests put
 * payments in with Remember, turn them into text and back with Text and Read, and ask with
 * WasTold. The store tests follow the order a caller needs: Open takes a turn and loads the file,
 * Memory is then read and added to, and Save writes it and ends the turn. Days are reckoned from
 * one fixed date, so the results don't depend on the real clock.
 */
#include "../support/TestFiles.h"
#include "ToldStore.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr CalendarDate Today{2026, 12, 13};
// Serves as a key for what was told; these tests never create a file at this path.
const QString DataFile = QStringLiteral("/home/me/My Data/subs.msd");

// Negative counts go back in time: -2 gives 2026-12-11 and 3 gives 2026-12-16.
CalendarDate daysFromToday(long days)
{
    return Today.addDays(days);
}

}  // namespace

// What was told, kept per data file in the state folder: which payments count as told, the
// file it is written to, and copies of the program writing it at once.
class TestToldStore : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void whatCountsAsTold_data();
    void whatCountsAsTold();
    void namesAndPathsComeBackAsWritten();
    void aNoticeComesBackApartFromItsPayment();
    void aDamagedMemoryKeepsWhatItCan_data();
    void aDamagedMemoryKeepsWhatItCan();
    void longPastPaymentsAreForgotten_data();
    void longPastPaymentsAreForgotten();
    void twoStoresTakeTurns();
    void anUnreadableStateFileIsACleanStart_data();
    void anUnreadableStateFileIsACleanStart();
    void aFolderThatCannotBeMadeRemembersNothing();

private:
    // Valid only between init and cleanup, while state is set. The temporary folder exists by then
    // but this one inside it does not, so a store opened on it has to make it.
    QString folder() const { return QDir(state->path()).filePath("vantrell-subscriptions"); }

    // Owned by the fixture: made in init and deleted in cleanup, which also removes the folder
    // from disk.
    QTemporaryDir* state = nullptr;
};

// Qt Test calls this before each test function and again before each data row, so no row sees a
// state file that another one wrote.
void TestToldStore::init()
{
    state = new QTemporaryDir;
}

void TestToldStore::cleanup()
{
    delete state;
    state = nullptr;
}

void TestToldStore::whatCountsAsTold_data()
{
    // Told: Netflix of DataFile, renewing in three days (two days ago when overdue).
    QTest::addColumn<int>("toldAt");   // the lead time told at, or Overdue
    QTest::addColumn<int>("toldDay");  // days from today
    QTest::addColumn<QString>("name");  // then the payment asked about
    QTest::addColumn<int>("renewal");
    QTest::addColumn<int>("askedAt");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("told");
    const int overdue = ToldMemory::Overdue;
    QTest::newRow("the same lead time") << 3 << -1 << "Netflix" << 3 << 3 << DataFile << true;
    // A nearer telling covers the further ones: told at one day ahead, the payment is not news at
    // seven.
    QTest::newRow("a nearer lead time told already") << 1 << 0 << "Netflix" << 3 << 7 << DataFile << true;
    // The other way round it is still news: told at seven days, it has to be told again at three.
    QTest::newRow("only a further lead time told") << 7 << -4 << "Netflix" << 3 << 3 << DataFile << false;
    QTest::newRow("renamed") << 3 << -1 << "Netflix Premium" << 3 << 3 << DataFile << false;
    // The renewal day is part of what identifies a payment, so the next period's payment starts
    // untold under the same name.
    QTest::newRow("its renewal moved on") << 3 << -1 << "Netflix" << 33 << 3 << DataFile << false;
    QTest::newRow("another data file") << 3 << -1 << "Netflix" << 3 << 3 << "/home/me/other.msd" << false;
    QTest::newRow("overdue, told today") << overdue << 0 << "Netflix" << -2 << overdue << DataFile << true;
    // An overdue telling holds for its own day, which is what lets the reminder come back daily.
    QTest::newRow("overdue, told yesterday") << overdue << -1 << "Netflix" << -2 << overdue << DataFile << false;
    // Overdue and a lead time of 0 don't stand in for each other, even when told on the same day
    // for the same renewal.
    QTest::newRow("told as overdue, asked as due") << overdue << 0 << "Netflix" << -2 << 0 << DataFile << false;
}

void TestToldStore::whatCountsAsTold()
{
    QFETCH(int, toldAt);
    QFETCH(int, toldDay);
    QFETCH(QString, name);
    QFETCH(int, renewal);
    QFETCH(int, askedAt);
    QFETCH(QString, file);
    QFETCH(bool, told);
    ToldMemory memory;
    // Matches the renewal that the rows ask about: 2026-12-11 for the overdue rows and 2026-12-16
    // for the others. A row that asks with another renewal, such as 33, therefore asks about a
    // different payment.
    const CalendarDate toldRenewal = daysFromToday(toldAt == ToldMemory::Overdue ? -2 : 3);
    memory.Remember(DataFile, {"Netflix", toldRenewal, toldAt}, daysFromToday(toldDay));
    const ToldMemory::Payment asked{name, daysFromToday(renewal), askedAt};
    QCOMPARE(memory.WasTold(file, asked, Today), told);
    // Written and read back, it says the same.
    QCOMPARE(ToldMemory::Read(memory.Text()).WasTold(file, asked, Today), told);
}

void TestToldStore::namesAndPathsComeBackAsWritten()
{
    // Tab and line feed are what the text puts between fields and between lines, so names holding
    // them must be escaped. The percent signs, here and in the path, check that escaping doesn't
    // alter a name that already looks escaped, and the last name checks that an empty field
    // survives.
    const QStringList names{"AT&T <Fiber>", "100% Tea", "Tab\there", "Line\nbreak\r", "Zürich 日本語", ""};
    const QString path = "/home/me/50% off\tfolder/subs.msd";
    ToldMemory memory;
    for (const QString& name : names)
        memory.Remember(path, {name, Today, 3}, Today);
    const QByteArray text = memory.Text();
    // With six names this is eight. A line feed written raw from a name would make it nine.
    QCOMPARE(text.count('\n'), 1 + 1 + names.size());  // the heading, the file, a line each
    const ToldMemory read = ToldMemory::Read(text);
    for (const QString& name : names) {
        QVERIFY2(read.WasTold(path, {name, Today, 3}, Today), qPrintable(name));
        // The added space must make a different name; a reader that trimmed its fields would fail
        // here, most plainly for the empty name.
        QVERIFY(!read.WasTold(path, {name + " ", Today, 3}, Today));
    }
}

void TestToldStore::aNoticeComesBackApartFromItsPayment()
{
    const QString path = "/home/me/subs.msd";
    ToldMemory memory;
    // The notice and the payment asked about below share name, renewal day and lead time, so the
    // kind alone tells them apart. Leaving the kind out, as for Gym, means the payment itself.
    memory.Remember(path, {"Tab\there", Today, 3, ToldMemory::About::Notice}, Today);
    memory.Remember(path, {"Gym", Today, 1}, Today);
    const QByteArray text = memory.Text();
    QVERIFY(text.contains("\tnotice:3\t"));
    const ToldMemory read = ToldMemory::Read(text);
    QVERIFY(read.WasTold(path, {"Tab\there", Today, 3, ToldMemory::About::Notice}, Today));
    QVERIFY(!read.WasTold(path, {"Tab\there", Today, 3}, Today));
    QVERIFY(read.WasTold(path, {"Gym", Today, 1}, Today));
    QVERIFY(!read.WasTold(path, {"Gym", Today, 1, ToldMemory::About::Notice}, Today));
    // Writing what was read gives the same bytes, so repeated loading and saving doesn't make the
    // file drift.
    QCOMPARE(read.Text(), text);
}

void TestToldStore::aDamagedMemoryKeepsWhatItCan_data()
{
    const QByteArray heading = "Vantrell Subscriptions: payments told, version 1\n";
    const QByteArray file = "file\t/home/me/subs.msd\n";
    // The fields are the renewal day, the lead time told at, the day it was told and the name. A
    // payment belongs to the file line above it.
    const QByteArray netflix = "2026-12-16\t3\t2026-12-13\tNetflix\n";
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("netflixTold");
    QTest::addColumn<bool>("gymTold");
    QTest::newRow("whole") << heading + file + netflix + "2026-12-16\t3\t2026-12-13\tGym\n" << true << true;
    QTest::newRow("empty") << QByteArray() << false << false;
    // An unknown version in the heading discards the whole text, even though the lines below it
    // are well formed.
    QTest::newRow("another version") << "Vantrell Subscriptions: payments told, version 2\n" + file + netflix << false
                                     << false;
    // The length is given because the first byte is zero: without it the array would end there and
    // repeat the empty row.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe\x01\t\n\t\t\t", 9) << false << false;
    // A bad line costs only itself, and the Netflix line before it is kept.
    QTest::newRow("a line cut short") << heading + file + netflix + "2026-12-16\t3" << true << false;
    QTest::newRow("a day that is no day") << heading + file + netflix + "2026-02-30\t3\t2026-12-13\tGym\n" << true
                                          << false;
    QTest::newRow("a lead time that is no number") << heading + file + netflix + "2026-12-16\tsoon\t2026-12-13\tGym\n"
                                                   << true << false;
    // Without a file line above it the payment has no data file to belong to, so it is dropped
    // rather than given to the file that follows.
    QTest::newRow("a payment before any file") << heading + netflix + file << false << false;
}

void TestToldStore::aDamagedMemoryKeepsWhatItCan()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, netflixTold);
    QFETCH(bool, gymTold);
    const ToldMemory memory = ToldMemory::Read(text);
    const QString file = "/home/me/subs.msd";
    QCOMPARE(memory.WasTold(file, {"Netflix", {2026, 12, 16}, 3}, Today), netflixTold);
    QCOMPARE(memory.WasTold(file, {"Gym", {2026, 12, 16}, 3}, Today), gymTold);
    // A rejected line must leave nothing behind, not even an entry that neither question above
    // would find.
    QCOMPARE(memory.IsEmpty(), !netflixTold && !gymTold);
}

void TestToldStore::longPastPaymentsAreForgotten_data()
{
    QTest::addColumn<int>("renewal");  // days from today
    QTest::addColumn<int>("toldAt");
    QTest::addColumn<int>("toldDay");
    QTest::addColumn<bool>("kept");
    const int kept = ToldMemory::KeptDays;
    QTest::newRow("renewal ahead") << 3 << 3 << 0 << true;
    // The limit is inclusive: a renewal exactly KeptDays back is kept, and one day more is
    // forgotten.
    QTest::newRow("renewal just within") << -kept << 0 << -kept << true;
    QTest::newRow("renewal long past") << -kept - 1 << 0 << -kept - 1 << false;
    // This row and the next have the same renewal, 90 days back, so the day of telling alone
    // decides between them.
    QTest::newRow("long overdue, told lately") << -90 << ToldMemory::Overdue << -kept << true;
    QTest::newRow("long overdue, told long ago") << -90 << ToldMemory::Overdue << -kept - 1 << false;
}

void TestToldStore::longPastPaymentsAreForgotten()
{
    QFETCH(int, renewal);
    QFETCH(int, toldAt);
    QFETCH(int, toldDay);
    QFETCH(bool, kept);
    {
        // The block destroys this store before the next one is made, so what is checked afterwards
        // can come only from the file.
        ToldStore store(folder());
        QCOMPARE(store.Open(0), ToldStore::Opened::Yes);
        store.Memory().Remember(DataFile, {"Old", daysFromToday(renewal), toldAt}, daysFromToday(toldDay));
        // A payment still ahead goes in beside the old one, to show that forgetting removes single
        // entries and not the whole memory.
        store.Memory().Remember(DataFile, {"Netflix", daysFromToday(3), 3}, Today);
        QVERIFY(store.Save(Today));
    }
    ToldStore store(folder());
    QCOMPARE(store.Open(0), ToldStore::Opened::Yes);
    // Whatever day it is asked on, the payment is remembered only when it was kept.
    const CalendarDate toldOn = daysFromToday(toldDay);
    // Asked as of the day of telling because an overdue entry counts on that day alone; asked with
    // Today, a kept one would look forgotten.
    QCOMPARE(store.Memory().WasTold(DataFile, {"Old", daysFromToday(renewal), toldAt}, toldOn), kept);
    QVERIFY(store.Memory().WasTold(DataFile, {"Netflix", daysFromToday(3), 3}, Today));
}

void TestToldStore::twoStoresTakeTurns()
{
    // Two copies of the program, each with its own store on the same folder.
    ToldStore first(folder());
    ToldStore second(folder());
    QCOMPARE(first.Open(0), ToldStore::Opened::Yes);
    // A turn lasts from Open to Save, and a store that finds it taken gets Busy with an error text
    // instead of loading a memory that is about to change.
    QCOMPARE(second.Open(0), ToldStore::Opened::Busy);
    QVERIFY(!second.Error().isEmpty());
    first.Memory().Remember(DataFile, {"Netflix", daysFromToday(3), 3}, Today);
    QVERIFY(first.Save(Today));

    // The second reads what the first wrote, and adds to it rather than writing over it.
    QCOMPARE(second.Open(0), ToldStore::Opened::Yes);
    QVERIFY(second.Memory().WasTold(DataFile, {"Netflix", daysFromToday(3), 3}, Today));
    second.Memory().Remember(DataFile, {"Gym", daysFromToday(1), 1}, Today);
    QCOMPARE(first.Open(0), ToldStore::Opened::Busy);
    QVERIFY(second.Save(Today));

    QCOMPARE(first.Open(0), ToldStore::Opened::Yes);
    QVERIFY(first.Memory().WasTold(DataFile, {"Netflix", daysFromToday(3), 3}, Today));
    QVERIFY(first.Memory().WasTold(DataFile, {"Gym", daysFromToday(1), 1}, Today));
    first.Close();
    // Checked after Close has ended the last turn without saving: neither the turns nor the writes
    // leave other files in the folder.
    QCOMPARE(TestFiles::FolderEntries(folder()), QStringList{"told-payments.txt"});
}

void TestToldStore::anUnreadableStateFileIsACleanStart_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("readBack");
    QTest::newRow("garbage") << "garbage" << true << true;
    // A folder can't be replaced by the written file, so Save fails, yet Open still succeeds with
    // an empty memory.
    QTest::newRow("a folder in its place") << "folder" << false << false;
    // Written over, it keeps its permissions, so it still cannot be read.
    QTest::newRow("unreadable") << "unreadable" << true << false;
}

void TestToldStore::anUnreadableStateFileIsACleanStart()
{
    QFETCH(QString, kind);
    QFETCH(bool, saved);
    QFETCH(bool, readBack);
    ToldStore store(folder());
    // The store hasn't been opened yet, so the test makes the folder itself to have somewhere to
    // put the bad entry.
    QVERIFY(QDir().mkpath(folder()));
    if (kind == "folder") {
        QVERIFY(QDir().mkpath(store.FilePath()));
    } else {
        TestFiles::Write(store.FilePath(), QByteArray(4096, '\xff'));
        if (kind == "unreadable")
            QVERIFY(QFile::setPermissions(store.FilePath(), QFile::WriteOwner));
    }
    // Permissions don't bind root, so the case can't be set up there and the row is skipped.
    if (kind == "unreadable" && QFileInfo(store.FilePath()).isReadable())
        QSKIP("the file can be read whatever its permissions (run as root)");

    // Bad content counts as nothing told, not as a failure to open: payments may be told again,
    // but reminders go on.
    QCOMPARE(store.Open(0), ToldStore::Opened::Yes);
    QVERIFY(store.Memory().IsEmpty());
    store.Memory().Remember(DataFile, {"Netflix", daysFromToday(3), 3}, Today);
    QCOMPARE(store.Save(Today), saved);
    QCOMPARE(store.Error().isEmpty(), saved);
    // Opening again replaces the memory in hand with what is on disk. In the folder row Netflix is
    // therefore gone, although this same store remembered it just before.
    QCOMPARE(store.Open(0), ToldStore::Opened::Yes);
    QCOMPARE(store.Memory().WasTold(DataFile, {"Netflix", daysFromToday(3), 3}, Today), readBack);
}

void TestToldStore::aFolderThatCannotBeMadeRemembersNothing()
{
    // A regular file in the middle of the path makes creating the folder fail for any user, root
    // included, so this needs no skip.
    TestFiles::Write(QDir(state->path()).filePath("blocked"), "a file where a folder should be");
    ToldStore store(QDir(state->path()).filePath("blocked/vantrell-subscriptions"));
    // Unlike a bad state file, a missing folder that can't be made is reported as Unavailable, and
    // the error names the path.
    QCOMPARE(store.Open(0), ToldStore::Opened::Unavailable);
    QVERIFY(store.Error().contains("blocked"));
}

// Runs on a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestToldStore)
#include "tst_ToldStore.moc"
