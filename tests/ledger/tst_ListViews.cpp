/*
 * Checks the two filters that pick subscriptions by renewal date: those due from today to the end
 * of the month, and those in the previous, current or next month. The table rows pass a single
 * record and look at whether it survives, which isolates the date rules. The last slot passes a
 * mixed list and looks at order and identity instead. Today is handed in as an argument, so the
 * results do not depend on the clock.
 */
#include "LedgerFixtures.h"
#include "ListViews.h"

#include <QTest>

using namespace LedgerFixtures;

namespace {

const QDate TenthOfMarch(2024, 3, 10);

RecordPtr renewingOn(std::string_view renewal)
{
    return subscription("Row", "$10.00", "Monthly", "", renewal, "Yes");
}

// Both tables use these columns in this order, so a row streams today, the renewal, then whether
// it is shown. The renewal stays text because unreadable spellings are part of the test.
void addViewColumns()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("renewal");
    QTest::addColumn<bool>("shown");
}

}  // namespace

class TestListViews : public QObject {
    Q_OBJECT
private slots:
    void remainingThisMonth_data();
    void remainingThisMonth();
    void aroundNextMonth_data();
    void aroundNextMonth();
    void keepOrderAndShareRecords();
};

void TestListViews::remainingThisMonth_data()
{
    addViewColumns();
    // Today and the month's last day both count; yesterday, though in the same month, does not.
    QTest::newRow("today") << TenthOfMarch << "03/10/2024" << true;
    QTest::newRow("last of month") << TenthOfMarch << "03/31/2024" << true;
    QTest::newRow("one-digit parts") << TenthOfMarch << "3/15/2024" << true;
    QTest::newRow("yesterday") << TenthOfMarch << "03/09/2024" << false;
    QTest::newRow("same day last year") << TenthOfMarch << "03/20/2023" << false;
    QTest::newRow("next month") << TenthOfMarch << "04/01/2024" << false;
    QTest::newRow("dashes") << TenthOfMarch << "2024-03-10" << false;
    QTest::newRow("four parts") << TenthOfMarch << "03/20/2024/1" << false;
    QTest::newRow("day not a number") << TenthOfMarch << "03/xx/2024" << false;
    QTest::newRow("padded parts") << TenthOfMarch << " 3 / 15 / 2024 " << true;
    QTest::newRow("words after the year") << TenthOfMarch << "3/15/2024 extra" << false;
    QTest::newRow("day the month lacks") << TenthOfMarch << "03/32/2024" << false;
    QTest::newRow("year beyond 9999, same month") << QDate(9999, 3, 10) << "03/20/10000" << false;
}

void TestListViews::remainingThisMonth()
{
    QFETCH(QDate, today);
    QFETCH(QString, renewal);
    QFETCH(bool, shown);
    const RecordList shownRows = ListViews::RemainingThisMonth({renewingOn(renewal.toStdString())}, day(today));
    QCOMPARE(shownRows.size(), std::size_t(shown ? 1 : 0));
}

// Counting months as year * 12 + month makes neighbours differ by one across a year turn: December
// 2024 is 24300 and January 2025 is 24301. For the huge year that count is 4294991599, which cut
// to 32 bits leaves 24303, the number of March 2025, so the row would then be shown.
void TestListViews::aroundNextMonth_data()
{
    addViewColumns();
    QTest::newRow("previous month") << TenthOfMarch << "02/01/2024" << true;
    QTest::newRow("current month") << TenthOfMarch << "03/31/2024" << true;
    QTest::newRow("next month") << TenthOfMarch << "04/30/2024" << true;
    QTest::newRow("two months back") << TenthOfMarch << "01/31/2024" << false;
    QTest::newRow("two months ahead") << TenthOfMarch << "05/01/2024" << false;
    QTest::newRow("current month last year") << TenthOfMarch << "03/15/2023" << false;
    QTest::newRow("dashes") << TenthOfMarch << "2024-03-10" << false;
    QTest::newRow("padded parts") << TenthOfMarch << " 4 / 30 / 2024 " << true;
    QTest::newRow("day not a number") << TenthOfMarch << "03/xx/2024" << false;
    // The year's months in an int would wrap around to March 2025.
    QTest::newRow("huge year") << QDate(2025, 3, 10) << "07/01/357915966" << false;

    const QDate january15(2025, 1, 15);
    QTest::newRow("January: December before") << january15 << "12/31/2024" << true;
    QTest::newRow("January: January") << january15 << "01/01/2025" << true;
    QTest::newRow("January: February") << january15 << "02/28/2025" << true;
    QTest::newRow("January: November before") << january15 << "11/30/2024" << false;
    QTest::newRow("January: March") << january15 << "03/01/2025" << false;
    QTest::newRow("January: December after") << january15 << "12/01/2025" << false;
    // As a bare month count, month 0 of 2025 equals December 2024, and month 13 of 2024 further
    // down equals January 2025, both neighbours of their today. These rows need the month itself
    // to be checked, not just the count.
    QTest::newRow("January: month 0") << january15 << "00/10/2025" << false;

    const QDate december5(2024, 12, 5);
    QTest::newRow("December: November") << december5 << "11/01/2024" << true;
    QTest::newRow("December: December") << december5 << "12/31/2024" << true;
    QTest::newRow("December: January after") << december5 << "01/15/2025" << true;
    QTest::newRow("December: January before") << december5 << "01/15/2024" << false;
    QTest::newRow("December: October") << december5 << "10/31/2024" << false;
    QTest::newRow("December: February after") << december5 << "02/01/2025" << false;
    QTest::newRow("December: month 13") << december5 << "13/01/2024" << false;
    // Years outside 1 to 9999 are refused even where the month would be a neighbour.
    QTest::newRow("December 9999: January after") << QDate(9999, 12, 5) << "01/15/10000" << false;
    QTest::newRow("January 1: December before") << QDate(1, 1, 5) << "12/15/0" << false;
}

void TestListViews::aroundNextMonth()
{
    QFETCH(QDate, today);
    QFETCH(QString, renewal);
    QFETCH(bool, shown);
    const RecordList shownRows = ListViews::AroundNextMonth({renewingOn(renewal.toStdString())}, day(today));
    QCOMPARE(shownRows.size(), std::size_t(shown ? 1 : 0));
}

// Records are shared pointers, so comparing the lists compares addresses: a copied record with
// equal fields would fail. The parentheses around the braced lists keep the macro from splitting
// them at their commas.
void TestListViews::keepOrderAndShareRecords()
{
    const RecordList master{
        renewingOn("03/31/2024"),
        std::make_shared<SubscriptionRecord>(SubscriptionRecord{"No renewal", "Streaming"}),
        renewingOn("02/15/2024"),
        renewingOn("03/10/2024"),
        renewingOn("03/20/2024"),
    };
    const RecordList thisMonth = ListViews::RemainingThisMonth(master, day(TenthOfMarch));
    // 03/31 stays ahead of 03/10 because the filters keep the master's order and do not sort by
    // date.
    QCOMPARE(thisMonth, (RecordList{master[0], master[3], master[4]}));

    const RecordList around = ListViews::AroundNextMonth(master, day(TenthOfMarch));
    QCOMPARE(around, (RecordList{master[0], master[2], master[3], master[4]}));
}

QTEST_APPLESS_MAIN(TestListViews)
#include "tst_ListViews.moc"
