/*
 * Loads, adopts, edits and saves subscription lists under a clock set by hand, then checks the
 * stored date texts, the sums due, the rows named as unreadable and the bytes written. Records are
 * built in memory or read from tab-separated files, given to a SubscriptionBook, and read back by
 * field position: 4 is the cost, 5 the cycle, 6 the last payment and 7 the renewal. The book keeps
 * reading the clock it was constructed with, so a test sets the day first and then calls
 * UpdateAll, Load or Adopt to bring the rows up to it.
 */
#include "../support/TestFiles.h"
#include "FixedClock.h"
#include "SubscriptionBook.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// How the example file stands after a load on a given day: one row's dates and both totals.
struct Rolled {
    QString name;
    // Both dates are MM/DD/YYYY texts, compared character for character with what the book stores,
    // so leading zeros count.
    QString lastPayment;
    QString renewal;
};

// Finds the first row with this name and returns one of its fields as text. A name that isn't in
// the list gives "(missing)", so the comparison fails with a readable value.
QString field(const SubscriptionBook& book, const QString& name, std::size_t key)
{
    for (const RecordPtr& record : book.SubsMasterData())
        if (QString::fromUtf8(record->field(0)) == name)
            return QString::fromUtf8(record->field(key));
    return "(missing)";
}

// QCOMPARE compares two string lists element by element, so the order in which the book names its
// rows is checked as well.
QStringList texts(const SubscriptionBook::Names& names)
{
    QStringList list;
    for (const std::string& name : names)
        list.append(QString::fromStdString(name));
    return list;
}

// Takes as many fields as the test gives: a record may have fewer than nine, which
// editThatChangesNothingLeavesNothingToSave relies on.
RecordPtr record(std::initializer_list<std::string_view> fields)
{
    return std::make_shared<SubscriptionRecord>(fields);
}

}  // namespace

// Lets a test data column hold a list of Rolled inside a QVariant. The macro has to stand at
// global scope, after Rolled is defined.
Q_DECLARE_METATYPE(QList<Rolled>)

// The dates and amounts of the document over the turn of the year, short months, grouped
// costs and hand-edited nonsense: what a user sees after a load, an edit and a save.
class TestBookDatesAndAmounts : public QObject {
    Q_OBJECT
private slots:
    void exampleFileOnTheDay_data();
    void exampleFileOnTheDay();
    void theDaySurvivesShortMonths();
    void aQuarterly31stSurvivesSavesAndLoads();
    void everyCycleRollsAndCounts();
    void aSavedFileLoadsUnchanged_data();
    void aSavedFileLoadsUnchanged();
    void groupedAndAbsurdCosts();
    void editThatChangesNothingLeavesNothingToSave();
    void aLoadResetsTheColumns();
    void unreadableRowsAreNamedOnce();

private:
    // The test functions share one directory, so each uses file names of its own. The data rows of
    // aSavedFileLoadsUnchanged do reuse theirs, but write each file before reading it.
    QString path(const QString& name) const { return directory.filePath(name); }

    QTemporaryDir directory;
};

// A renewal moves on only once its day has passed: Renters Insurance still shows 01/05/2027 on 5
// January itself. Google One, paid on the 30th, is capped to 02/28/2027 in February. The lists
// name only some rows, while the two sums are for the whole book.
void TestBookDatesAndAmounts::exampleFileOnTheDay_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QList<Rolled>>("rolled");
    QTest::addColumn<double>("stillDue");
    QTest::addColumn<double>("dueNext");
    // The turn of the year: December's charges fall in January, not February.
    QTest::newRow("5 January 2027") << QDate(2027, 1, 5)
                                    << QList<Rolled>{{"Netflix", "12/18/2026", "01/18/2027"},
                                                     {"Google One 2 TB", "12/30/2026", "01/30/2027"},
                                                     {"Disney+ Annual", "02/03/2026", "02/03/2027"},
                                                     {"Antivirus Renewal", "12/20/2026", "12/20/2027"},
                                                     {"Electricity", "11/28/2026", "12/28/2026"},
                                                     {"Gym Membership", "12/30/2026", "01/06/2027"},
                                                     {"Renters Insurance", "10/05/2026", "01/05/2027"}}
                                    << 478.20 << 387.44;
    // Six payments still fall due in February, today's among them; Car Insurance, paid by
    // hand on 1 March, is due next month.
    QTest::newRow("15 February 2027") << QDate(2027, 2, 15)
                                      << QList<Rolled>{{"Netflix", "01/18/2027", "02/18/2027"},
                                                       {"Home Internet", "01/15/2027", "02/15/2027"},
                                                       {"Google One 2 TB", "01/30/2027", "02/28/2027"},
                                                       {"Disney+ Annual", "02/03/2027", "02/03/2028"},
                                                       {"Amazon Prime", "01/22/2027", "01/22/2028"},
                                                       {"Gym Membership", "02/10/2027", "02/17/2027"},
                                                       {"Renters Insurance", "01/05/2027", "04/05/2027"}}
                                      << 222.45 << 872.35;
    // Phone Bill keeps its renewal of 12/10 although that is three days past, so not every row
    // rolls by itself. The 478.20 due next month is January seen from December, and matches what
    // the 5 January case expects as still due.
    QTest::newRow("13 December 2026") << QDate(2026, 12, 13)
                                      << QList<Rolled>{{"Netflix", "11/18/2026", "12/18/2026"},
                                                       {"Home Internet", "11/15/2026", "12/15/2026"},
                                                       {"Antivirus Renewal", "12/20/2025", "12/20/2026"},
                                                       {"Phone Bill", "11/10/2026", "12/10/2026"}}
                                      << 359.14 << 478.20;
}

void TestBookDatesAndAmounts::exampleFileOnTheDay()
{
    QFETCH(QDate, today);
    QFETCH(QList<Rolled>, rolled);
    QFETCH(double, stillDue);
    QFETCH(double, dueNext);
    // The clock takes a date and the seconds since midnight, here nine in the morning. It has to
    // stand at the tested day before Load, which rolls the dates up to it.
    FixedClock clock({{today.year(), today.month(), today.day()}, 9 * 3600});
    SubscriptionBook book(clock);
    const SubscriptionBook::LoadOutcome loaded = book.Load(QFINDTESTDATA("../../examples/subs.msd"));
    QVERIFY(loaded.error.isEmpty());
    QVERIFY(loaded.unreadable.empty());
    for (const Rolled& row : rolled) {
        QCOMPARE(field(book, row.name, 6), row.lastPayment);
        QCOMPARE(field(book, row.name, 7), row.renewal);
    }
    // QCOMPARE allows doubles a tiny relative difference, so a sum of many cents needn't match the
    // literal to the last bit.
    QCOMPARE(Balances::AmountIn(book.Totals().stillDue, "$"), stillDue);
    QCOMPARE(Balances::AmountIn(book.Totals().dueNext, "$"), dueNext);
}

// One record goes through four days without being rebuilt, so each step starts from the dates the
// step before wrote. The capped 02/28/2025 must not become the new day of payment: the renewals
// after it are 03/31, 04/30 and 05/31.
void TestBookDatesAndAmounts::theDaySurvivesShortMonths()
{
    FixedClock clock({{2025, 3, 2}, 0});
    SubscriptionBook book(clock);
    // Paid on the 31st of January, due on the last day of February: the 31st goes on.
    const RecordPtr rent = record({"Rent", "Bill", "", "", "$900.00", "Monthly", "01/31/2025", "02/28/2025", "No"});
    book.Adopt({rent});
    const struct {
        CalendarDate today;
        const char* lastPayment;
        const char* renewal;
    } months[] = {{{2025, 3, 2}, "02/28/2025", "03/31/2025"},
                  {{2025, 4, 2}, "03/31/2025", "04/30/2025"},
                  {{2025, 5, 2}, "04/30/2025", "05/31/2025"},
                  {{2028, 2, 2}, "01/31/2028", "02/29/2028"}};
    // The last step jumps from a renewal on 05/31/2025 to one on 02/29/2028, so a single UpdateAll
    // has to pass 33 months and still end on the last day of a leap year's February.
    for (const auto& month : months) {
        clock.set({month.today, 0});
        book.UpdateAll();
        QCOMPARE(rent->field(6), std::string_view(month.lastPayment));
        QCOMPARE(rent->field(7), std::string_view(month.renewal));
    }

    // Paid on 29 February: the next leap year brings the 29th back.
    const RecordPtr leap = record({"Leap", "Bill", "", "", "$1.00", "Annually", "02/29/2024", "02/28/2025", "No"});
    // The clock still stands at 2 February 2028 from the loop. Adopt therefore rolls this row past
    // the renewals of 2025, 2026 and 2027, each on the 28th, and stops at the first one still
    // ahead.
    book.Adopt({leap});
    QCOMPARE(leap->field(6), std::string_view("02/28/2027"));
    QCOMPARE(leap->field(7), std::string_view("02/29/2028"));
}

// Each visit builds a new book, so what Save wrote at one visit is all the next Load has to go by.
// On 1 March 2027 the file holds 11/30/2026 and 02/28/2027, and those two must lead to 05/31, not
// to 05/28 or 05/30.
void TestBookDatesAndAmounts::aQuarterly31stSurvivesSavesAndLoads()
{
    // Opened, rolled and saved on each date: only the stored texts carry the day, and two
    // month ends in a row (11/30 and 02/28) still mean the 31st.
    const QString file = path("insurance.msd");
    {
        // The inner scope closes the file, and so flushes it, before the first book loads it.
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("Insurance\tBill\t\t\t$45.00\tQuarterly\t05/31/2026\t08/31/2026\tNo\n");
    }
    const struct {
        CalendarDate today;
        const char* lastPayment;
        const char* renewal;
    } visits[] = {{{2026, 9, 1}, "08/31/2026", "11/30/2026"},
                  {{2026, 12, 1}, "11/30/2026", "02/28/2027"},
                  {{2027, 3, 1}, "02/28/2027", "05/31/2027"},
                  {{2027, 6, 1}, "05/31/2027", "08/31/2027"}};
    FixedClock clock({visits[0].today, 0});
    for (const auto& visit : visits) {
        clock.set({visit.today, 0});
        SubscriptionBook book(clock);
        QVERIFY(book.Load(file).error.isEmpty());
        QCOMPARE(field(book, "Insurance", 6), QString(visit.lastPayment));
        QCOMPARE(field(book, "Insurance", 7), QString(visit.renewal));
        book.Save(file);
    }
}

// Rolls four cycles at once: 7 days, 14 days, 3 months and 6 months. Cleaner's 12/05 is past on
// the 13th, so it moves to 12/19, while Licence is already ahead and stays as it is.
void TestBookDatesAndAmounts::everyCycleRollsAndCounts()
{
    FixedClock clock({{2026, 12, 13}, 12 * 3600});
    SubscriptionBook book(clock);
    book.Adopt({record({"Gym", "Bill", "", "", "$10.00", "Weekly", "11/24/2026", "12/01/2026", "No"}),
                record({"Cleaner", "Bill", "", "", "$20.00", "Every 2 Weeks", "11/21/2026", "12/05/2026", "No"}),
                record({"Insurance", "Bill", "", "", "$90.00", "Quarterly", "06/20/2026", "09/20/2026", "No"}),
                record({"Boiler", "Bill", "", "", "$60.00", "Every 6 Months", "12/31/2025", "06/30/2026", "No"}),
                record({"Licence", "Bill", "", "", "$30.00", "Quarterly", "10/15/2026", "01/15/2027", "No"})});
    const struct {
        const char* name;
        const char* lastPayment;
        const char* renewal;
    } expected[] = {{"Gym", "12/08/2026", "12/15/2026"},
                    {"Cleaner", "12/05/2026", "12/19/2026"},
                    {"Insurance", "09/20/2026", "12/20/2026"},
                    {"Boiler", "06/30/2026", "12/31/2026"},  // paid on the 31st, capped in June
                    {"Licence", "10/15/2026", "01/15/2027"}};
    for (const auto& row : expected) {
        QCOMPARE(field(book, row.name, 6), QString(row.lastPayment));
        QCOMPARE(field(book, row.name, 7), QString(row.renewal));
    }
    // Each payment counts: the gym three times this month and four times in January.
    QCOMPARE(Balances::AmountIn(book.Totals().stillDue, "$"), 30.0 + 20.0 + 90.0 + 60.0);
    // January holds the gym on the 5th, 12th, 19th and 26th, the cleaner on the 2nd, 16th and
    // 30th, and the licence on the 15th. After December, Insurance and Boiler are not due again
    // until March and June.
    QCOMPARE(Balances::AmountIn(book.Totals().dueNext, "$"), 40.0 + 60.0 + 30.0);
}

void TestBookDatesAndAmounts::aSavedFileLoadsUnchanged_data()
{
    QTest::addColumn<QDate>("today");
    QTest::newRow("turn of the year") << QDate(2027, 1, 5);
    QTest::newRow("end of a short month") << QDate(2027, 2, 28);
    QTest::newRow("leap day") << QDate(2028, 2, 29);
}

// The first saved copy is the reference, not the example file, because loading the example may
// already roll some dates. A second load on the same day has nothing left to roll, so it must
// leave the book unchanged and the next save must give the same bytes.
void TestBookDatesAndAmounts::aSavedFileLoadsUnchanged()
{
    QFETCH(QDate, today);
    FixedClock clock({{today.year(), today.month(), today.day()}, 12 * 3600});
    SubscriptionBook book(clock);
    book.Load(QFINDTESTDATA("../../examples/subs.msd"));
    book.Save(path("saved.msd"));
    const QByteArray saved = TestFiles::Contents(path("saved.msd"));

    book.Load(path("saved.msd"));
    QVERIFY(!book.UpdatedData());  // nothing moved, so closing asks nothing
    book.Save(path("again.msd"));
    QCOMPARE(TestFiles::Contents(path("again.msd")), saved);
}

// Laptop shows that a cost with a thousands separator is read whole. Two costs of 1e308 would add
// up to infinity, since a double ends near 1.8e308, so such rows are left out of the sums and
// named instead. Trillion is grouped just like Laptop yet still refused, and Far has a plain
// $1.00, so it is named for its renewal.
void TestBookDatesAndAmounts::groupedAndAbsurdCosts()
{
    FixedClock clock({{2024, 3, 10}, 9 * 3600});
    SubscriptionBook book(clock);
    const SubscriptionBook::Names unreadable =
        book.Adopt({record({"Laptop", "Bill", "", "", "$1,249.99", "Monthly", "", "03/20/2024", "Yes"}),
                    record({"Huge", "Bill", "", "", "$1e308", "Monthly", "", "03/20/2024", "Yes"}),
                    record({"Huger", "Bill", "", "", "$1e308", "Monthly", "", "03/21/2024", "Yes"}),
                    record({"Trillion", "Bill", "", "", "$2,000,000,000,000.00", "Monthly", "", "03/22/2024", "Yes"}),
                    record({"Far", "Bill", "", "", "$1.00", "Monthly", "", "07/01/357915966", "Yes"})});
    QCOMPARE(Balances::AmountIn(book.Totals().stillDue, "$"), 1249.99);
    QVERIFY(std::isfinite(Balances::AmountIn(book.Totals().dueNext, "$")));
    QCOMPARE(texts(unreadable), (QStringList{"Huge", "Huger", "Trillion", "Far"}));
}

// A missing field counts as an empty text, so two fields against the same two plus seven empty
// ones is no change. UpdatedData turns true only when a text really differs, here Bill against
// Fitness.
void TestBookDatesAndAmounts::editThatChangesNothingLeavesNothingToSave()
{
    FixedClock clock({{2024, 3, 10}, 9 * 3600});
    SubscriptionBook book(clock);
    const RecordPtr gym = record({"Gym", "Bill"});
    book.Adopt({gym});
    QVERIFY(!book.UpdatedData());
    // The dialogs hand back all nine texts; the missing ones are empty.
    book.Replace(gym, SubscriptionRecord{"Gym", "Bill", "", "", "", "", "", "", ""});
    QVERIFY(!book.UpdatedData());
    QCOMPARE(gym->size(), std::size_t(2));  // a record keeps its own fields
    book.Replace(gym, SubscriptionRecord{"Gym", "Fitness", "", "", "", "", "", "", ""});
    QVERIFY(book.UpdatedData());
}

// ColumnCount follows the latest load, not the widest file seen: a line of 12 fields gives 12, and
// a file of shorter lines goes back to nine.
void TestBookDatesAndAmounts::aLoadResetsTheColumns()
{
    FixedClock clock({{2024, 3, 10}, 9 * 3600});
    TestFiles::Write(path("wide.msd"), "a\tb\tc\td\te\tf\tg\th\ti\tj\tk\tl\n");
    TestFiles::Write(path("narrow.msd"), "Gym\tBill\nShort\n");
    SubscriptionBook book(clock);
    book.Load(path("wide.msd"));
    QCOMPARE(book.ColumnCount(), std::size_t(12));
    book.Load(path("narrow.msd"));
    QCOMPARE(book.ColumnCount(), std::size_t(9));
    book.Save(path("out.msd"));
    // Each line as wide as it was: nothing is padded to the list's columns.
    QCOMPARE(TestFiles::Contents(path("out.msd")), QByteArray("Gym\tBill\nShort\n"));

    // A note or a payment after the ninth field is no column; an unknown field after one is.
    const QByteArray known = "Gym\tBill\t\t\t\t\t\t\t\tnote=a\tpaid=01/01/2024 $1.00\n";
    TestFiles::Write(path("known.msd"), known);
    book.Load(path("known.msd"));
    QCOMPARE(book.ColumnCount(), std::size_t(9));
    // The x is the eleventh field of its line, so the count rises to 11 and takes in the note
    // before it.
    TestFiles::Write(path("unknown.msd"), known + "Pool\tBill\t\t\t\t\t\t\t\tnote=b\tx\n");
    book.Load(path("unknown.msd"));
    QCOMPARE(book.ColumnCount(), std::size_t(11));

    // A line of a million fields gives the list 64 columns and is saved whole.
    const QByteArray wide = "Wide" + QByteArray(1'000'000, '\t') + "end\n";
    TestFiles::Write(path("very wide.msd"), "Gym\tBill\n" + wide);
    book.Load(path("very wide.msd"));
    QCOMPARE(book.ColumnCount(), std::size_t(64));
    // A million tabs separate 1,000,001 fields. The limit of 64 applies to the columns alone; the
    // record has to keep every field, or the save below would cut the line.
    QCOMPARE(book.SubsMasterData()[1]->size(), std::size_t(1'000'001));
    book.Save(path("very wide out.msd"));
    QCOMPARE(TestFiles::Contents(path("very wide out.msd")), "Gym\tBill\n" + wide);
}

// A call returns only the rows that became unreadable through it, so a row already named stays
// quiet until it has been readable again. Broken has two bad texts, its cost and its renewal, but
// is named once. The load at the end starts afresh and counts two rows, Broken and Odd.
void TestBookDatesAndAmounts::unreadableRowsAreNamedOnce()
{
    FixedClock clock({{2024, 3, 10}, 9 * 3600});
    SubscriptionBook book(clock);
    const RecordPtr broken = record({"Broken", "Bill", "", "", "free", "Monthly", "", "soon", "No"});
    const RecordPtr fine = record({"Fine", "Bill", "", "", "$5.00", "Monthly", "", "03/20/2024", "Yes"});
    QCOMPARE(texts(book.Adopt({broken, fine})), QStringList{"Broken"});

    // Nothing new is unreadable: nothing to tell.
    QVERIFY(book.Add(record({"New", "Bill", "", "", "$1.00", "Monthly", "", "03/25/2024", "Yes"})).empty());
    QVERIFY(book.UpdateAll().empty());
    QVERIFY(book.Replace(broken, SubscriptionRecord{"Broken", "Bill", "", "", "free", "Monthly", "", "soon", "Yes"})
                .empty());
    QVERIFY(book.Remove(fine)->empty());

    // An addition or an edit that makes a row unreadable names that row.
    QCOMPARE(texts(book.Add(record({"Odd", "Bill", "", "", "lots", "Monthly", "", "03/25/2024", "Yes"}))),
             QStringList{"Odd"});
    // Add puts the new row at the end of the list. The pointer stays valid for both edits because
    // Replace changes the record in place. The first edit makes the row readable, without which
    // the second would name nothing.
    const RecordPtr added = book.SubsMasterData().back();
    book.Replace(added, SubscriptionRecord{"Odd", "Bill", "", "", "$2.00", "Monthly", "", "03/25/2024", "Yes"});
    QCOMPARE(texts(book.Replace(added, SubscriptionRecord{"Odd", "Bill", "", "", "$2.00", "Monthly", "", "never",
                                                          "Yes"})),
             QStringList{"Odd"});

    // A new load names them all again.
    QCOMPARE(book.Adopt(book.SubsMasterData()).size(), std::size_t(2));
}

// The tests need no window, so a main without the GUI is enough. The moc file is included after it
// because a Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestBookDatesAndAmounts)
#include "tst_BookDatesAndAmounts.moc"
