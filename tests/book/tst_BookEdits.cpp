/*
 * Makes single changes to a loaded book and checks that the totals, the currency order, the names
 * returned and the signals sent agree with the state of the whole list. Data tables supply the
 * cases, and a text in the change column selects the call to make. After a change,
 * FreshTotals::Compare is given the book's list, its totals and the clock's day, beside the values
 * the table spells out. The clock is a member shared by all the tests, so init sets it back before
 * each run.
 */
#include "../support/FreshTotals.h"
#include "FixedClock.h"
#include "SubscriptionBook.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Counted in both totals on 10 March 2024 unless the cost says otherwise.
RecordPtr row(const QString& name, const QString& cost, const char* renewal = "03/20/2024")
{
    // With 10 March as today, the default renewal on the 20th is still ahead, so the row counts
    // once in March and, being monthly, once in April.
    return std::make_shared<SubscriptionRecord>(SubscriptionRecord{
        name.toStdString(), "Bill", "", "", cost.toStdString(), "Monthly", "02/20/2024", renewal, "No"});
}

// Reading stillDue alone is enough, because each readable row built with the default renewal has a
// payment left this month. A currency with several rows is one sum, at the place of its first row.
QStringList currencies(const Balances& totals)
{
    QStringList order;
    for (const Balances::Sum& sum : totals.stillDue)
        order.append(QString::fromStdString(sum.currency));
    return order;
}

QStringList texts(const SubscriptionBook::Names& names)
{
    QStringList list;
    for (const std::string& name : names)
        list.append(QString::fromStdString(name));
    return list;
}

}  // namespace

// A change of one record counts only that record again, yet leaves the book exactly as a
// whole new count would: the currencies in the order they first appear, the unreadable rows
// in list order and named once, and the dates of every row rolled on a day that moved.
class TestBookEdits : public QObject {
    Q_OBJECT
private slots:
    void init();
    void currenciesFollowTheList_data();
    void currenciesFollowTheList();
    void unreadableRowNamedEachTimeItBecomesSo_data();
    void unreadableRowNamedEachTimeItBecomesSo();
    void aChangeOnALaterDayRollsEverything_data();
    void aChangeOnALaterDayRollsEverything();
    void catchingUpTheSameDayDoesNothing();

private:
    // A book goes on reading this clock after it is constructed, so moving it after Adopt changes
    // the day the book sees at its next call.
    FixedClock clock;
};

// Qt Test calls this before each data row as well as each test function, so a case that moved the
// clock to April doesn't affect the next one.
void TestBookEdits::init()
{
    clock.set({{2024, 3, 10}, 14 * 3600});
}

// The row column is a position in costs: the row to change, or the place where a new one goes in.
// Removing row 0 of €, $, € leaves $, € and so turns the order round, while removing row 2 changes
// nothing. A removal ignores the cost column.
void TestBookEdits::currenciesFollowTheList_data()
{
    QTest::addColumn<QStringList>("costs");  // of rows A, B, C...
    QTest::addColumn<QString>("change");     // "remove", "put back" (remove, then insert again), "edit", "insert"
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("cost");  // for an edit or an insert
    QTest::addColumn<QStringList>("order");
    const QStringList dollarEuroDollar{"$1.00", "€2.00", "$3.00"};
    const QStringList euroDollarEuro{"€1.00", "$2.00", "€3.00"};
    QTest::newRow("a currency's only row leaves") << dollarEuroDollar << "remove" << 1 << "" << QStringList{"$"};
    QTest::newRow("a currency's first row leaves: it follows the next currency")
        << euroDollarEuro << "remove" << 0 << "" << QStringList{"$", "€"};
    QTest::newRow("its first row put back: it leads again")
        << euroDollarEuro << "put back" << 0 << "" << QStringList{"€", "$"};
    QTest::newRow("a later row leaves: nothing moves") << euroDollarEuro << "remove" << 2 << ""
                                                       << QStringList{"€", "$"};
    QTest::newRow("a new currency inserted first") << QStringList{"$1.00", "$2.00"} << "insert" << 0 << "£4.00"
                                                   << QStringList{"£", "$"};
    QTest::newRow("a known currency inserted before its first row")
        << euroDollarEuro << "insert" << 1 << "€4.00" << QStringList{"€", "$"};
    QTest::newRow("a later currency inserted first") << euroDollarEuro << "insert" << 0 << "$4.00"
                                                     << QStringList{"$", "€"};
    QTest::newRow("the first row's currency changes")
        << dollarEuroDollar << "edit" << 0 << "£1.00" << QStringList{"£", "€", "$"};
    QTest::newRow("the first row becomes unreadable") << dollarEuroDollar << "edit" << 0 << "lots"
                                                      << QStringList{"€", "$"};
    QTest::newRow("an unreadable row becomes the first") << QStringList{"lots", "€2.00", "$3.00"} << "edit" << 0
                                                         << "$1.00" << QStringList{"$", "€"};
    QTest::newRow("a blank cost becomes the first") << QStringList{"", "€2.00", "$3.00"} << "edit" << 0 << "$1.00"
                                                    << QStringList{"$", "€"};
    QTest::newRow("a row's cost changes within its currency")
        << euroDollarEuro << "edit" << 0 << "€1.10" << QStringList{"€", "$"};
}

void TestBookEdits::currenciesFollowTheList()
{
    QFETCH(QStringList, costs);
    QFETCH(QString, change);
    // This local hides the helper function of the same name, which is why the helper is called as
    // ::row below.
    QFETCH(int, row);
    QFETCH(QString, cost);
    QFETCH(QStringList, order);
    RecordList rows;
    for (qsizetype i = 0; i < costs.size(); ++i)
        rows.push_back(::row(QString(QChar(char16_t(u'A' + i))), costs[i]));
    SubscriptionBook book(clock);
    book.Adopt(rows);
    // The shared pointer keeps the record alive after its removal, so the very same object can be
    // put back. The line runs for an insert too, so row has to be a valid index into costs in
    // every case.
    const RecordPtr changed = rows[static_cast<std::size_t>(row)];
    if (change == "remove" || change == "put back")
        QVERIFY(book.Remove(changed));
    if (change == "put back")
        book.Insert(static_cast<std::size_t>(row), changed);
    if (change == "insert")
        book.Insert(static_cast<std::size_t>(row), ::row("New", cost));
    if (change == "edit") {
        // The edit is made on a copy, so that Replace has the old texts in the record and the new
        // ones in value and can tell what changed.
        SubscriptionRecord value = *changed;
        value.setField(4, cost.toStdString());
        book.Replace(changed, value);
    }
    QCOMPARE(currencies(book.Totals()), order);
    FreshTotals::Compare(book.SubsMasterData(), book.Totals(), clock.today());
}

// The values and named columns run in step, an empty text meaning that the edit names no row.
// Going from "lots" to "much" stays unreadable and names nothing; "$5.00" makes the row readable,
// so "plenty" names it again.
void TestBookEdits::unreadableRowNamedEachTimeItBecomesSo_data()
{
    QTest::addColumn<int>("field");          // what each edit writes into the middle row
    QTest::addColumn<QStringList>("values");  // one edit each
    QTest::addColumn<QStringList>("named");   // what each edit names
    QTest::newRow("cost unreadable, still, readable, unreadable again")
        << 4 << QStringList{"lots", "much", "$5.00", "plenty"} << QStringList{"Middle", "", "", "Middle"};
    QTest::newRow("renewal unreadable, still, readable, unreadable again")
        << 7 << QStringList{"soon", "later", "03/25/2024", "never"} << QStringList{"Middle", "", "", "Middle"};
}

void TestBookEdits::unreadableRowNamedEachTimeItBecomesSo()
{
    QFETCH(int, field);
    QFETCH(QStringList, values);
    QFETCH(QStringList, named);
    // Unreadable rows before and after it: the skipped rows stay in list order.
    const RecordPtr middle = row("Middle", "$5.00");
    SubscriptionBook book(clock);
    const SubscriptionBook::Names loaded = book.Adopt(
        {row("First", "lots"), row("Dollars", "$1.00"), middle, row("Euros", "€2.00"), row("Last", "$1.00", "soon")});
    QCOMPARE(texts(loaded), (QStringList{"First", "Last"}));
    for (qsizetype step = 0; step < values.size(); ++step) {
        // Replace writes into the same record, so each copy starts from the step before. The order
        // of the values therefore decides which edits turn the row unreadable.
        SubscriptionRecord value = *middle;
        value.setField(static_cast<std::size_t>(field), values[step].toStdString());
        const QStringList names = texts(book.Replace(middle, value));
        // Joining no names gives an empty text, while an extra name, such as that of First or
        // Last, would show up after a comma and fail the comparison.
        QCOMPARE(names.join(", "), named[step]);
        FreshTotals::Compare(book.SubsMasterData(), book.Totals(), clock.today());
    }
}

// Only a change text that ends in "today" leaves the clock alone. "catch up" doesn't, although the
// title of its case does, so its day moves and one whole roll is expected.
void TestBookEdits::aChangeOnALaterDayRollsEverything_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("wholeRolls");  // recordsChanged signals: one per whole roll
    QTest::newRow("add") << "add" << 1;
    QTest::newRow("edit") << "edit" << 1;
    QTest::newRow("edit that changes nothing") << "same" << 1;
    QTest::newRow("remove") << "remove" << 1;
    QTest::newRow("insert") << "insert" << 1;
    QTest::newRow("catch up with today") << "catch up" << 1;
    QTest::newRow("add, on the same day") << "add today" << 0;
    QTest::newRow("edit, on the same day") << "edit today" << 0;
}

// The "same" case gives the record its own texts back; on a later day even that must roll the
// list, as Stays has a renewal that is past. Stale's renewal of 01/20/2024 is already past on 10
// March, so "add today" brings in an outdated row on a day without a whole roll.
void TestBookEdits::aChangeOnALaterDayRollsEverything()
{
    QFETCH(QString, change);
    QFETCH(int, wholeRolls);
    const RecordPtr stays = row("Stays", "$1.00");
    const RecordPtr changed = row("Changed", "€2.00");
    SubscriptionBook book(clock);
    book.Adopt({stays, changed});
    if (!change.endsWith("today"))
        clock.set({{2024, 4, 2}, 9 * 3600});  // Stays and Changed renew on 20 March, now past
    // The spies start after Adopt, so signals from the load are not counted.
    QSignalSpy wholeRoll(&book, &SubscriptionBook::recordsChanged);
    QSignalSpy totals(&book, &SubscriptionBook::totalsChanged);
    // Stale dates, as a row put back by Undo may have.
    const RecordPtr stale = row("Stale", "£3.00", "01/20/2024");
    SubscriptionRecord value = *changed;
    value.setField(4, "€2.50");
    if (change.startsWith("add"))
        book.Add(stale);
    else if (change.startsWith("edit"))
        book.Replace(changed, value);
    else if (change == "same")
        book.Replace(changed, *changed);
    else if (change == "remove")
        QVERIFY(book.Remove(changed));
    else if (change == "insert")
        book.Insert(0, stale);
    else if (change == "catch up")
        book.CatchUpWithToday();
    QCOMPARE(wholeRoll.size(), wholeRolls);
    // The totals are announced exactly once, whether one row was counted or the whole list rolled.
    // A whole roll together with a change must not announce them twice.
    QCOMPARE(totals.size(), 1);
    FreshTotals::Compare(book.SubsMasterData(), book.Totals(), clock.today());
}

// Only the date matters, not the hour: going from 14:00 to 23:00 on 10 March must give no names
// and neither signal.
void TestBookEdits::catchingUpTheSameDayDoesNothing()
{
    SubscriptionBook book(clock);
    book.Adopt({row("Stays", "$1.00")});
    clock.set({{2024, 3, 10}, 23 * 3600});  // later, the same day
    QSignalSpy wholeRoll(&book, &SubscriptionBook::recordsChanged);
    QSignalSpy totals(&book, &SubscriptionBook::totalsChanged);
    QVERIFY(book.CatchUpWithToday().empty());
    QCOMPARE(wholeRoll.size(), 0);
    QCOMPARE(totals.size(), 0);
}

QTEST_GUILESS_MAIN(TestBookEdits)
#include "tst_BookEdits.moc"
