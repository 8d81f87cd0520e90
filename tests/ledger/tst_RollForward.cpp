/*
 * Runs Qt Test tables against the date rules that carry a subscription's renewal and last payment
 * forward. The rule tables go through checkRule, which calls RollForward::Update with a fixed
 * today and feeds the result back in. MarkPaid gets a table without a today, and the UpdateAll
 * tests build record lists, roll them in place and compare the stored fields. Dates travel as
 * MM/DD/YYYY text, and the day of the month a subscription was taken on has to be recovered from
 * the two stored dates. No test reads the clock.
 */
#include "Fields.h"
#include "LedgerFixtures.h"
#include "RollForward.h"

#include <QTest>

#include <stdexcept>

using namespace LedgerFixtures;

namespace {

// The today of most rows, fixed so that expected dates hold on any day the suite runs. It lies
// after the leap February of 2024, so a monthly payment on the 31st has 02/29/2024 as the payment
// before the 03/31/2024 renewal.
const QDate TenthOfMarch(2024, 3, 10);

}  // namespace

// Qt Test runs the private slots as tests and pairs each one with the slot of the same name ending
// in _data, once for each row. Renaming one half of a pair leaves the test without its table, and
// its QFETCH calls then find no data.
class TestRollForward : public QObject {
    Q_OBJECT
private slots:
    void februaryLength_data();
    void februaryLength();
    void updateMonthly_data();
    void updateMonthly();
    void updateAnnually_data();
    void updateAnnually();
    void updateByCycle_data();
    void updateByCycle();
    void markPaid_data();
    void markPaid();
    void unreadableTextThrows_data();
    void unreadableTextThrows();

    void updateAllRollsOnlySelfRenewingRows_data();
    void updateAllRollsOnlySelfRenewingRows();
    void updateAllStopsAtTheEnd_data();
    void updateAllStopsAtTheEnd();
    void updateAllWritesIntoSharedRecords();
    void updateAllSkipsUnreadableRowsAndRollsTheRest();
    void updateAllKeepsEachRecordsOwnFields();
    void updateAllOnEmptyList();
    void monthEndSurvivesAYearOfPasses_data();
    void monthEndSurvivesAYearOfPasses();
};

namespace {

// The order here is the order in which rows must stream their values: today, renewal, last
// payment, then the two expected texts in that same order. A table may add columns of its own
// first, as updateByCycle_data does with cycle, and its rows then begin with that value.
void addRuleColumns()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("renewal");
    QTest::addColumn<QString>("lastPayment");
    QTest::addColumn<QString>("expectedRenewal");
    QTest::addColumn<QString>("expectedLastPayment");
}

// Checks one row of the cycle's rule, then that its result is already rolled: a second pass
// the same day must give the same texts back.
void checkRule(const QString& cycleWord)
{
    // A failed check returns only from this helper, not from the slot that called it. The callers
    // do nothing after checkRule, so the early return ends the test as well, and a word Read does
    // not know is not dereferenced below.
    const auto cycle = BillingCycle::Read(cycleWord.toStdString());
    QVERIFY(cycle);
    QFETCH(QDate, today);
    QFETCH(QString, renewal);
    QFETCH(QString, lastPayment);
    QFETCH(QString, expectedRenewal);
    QFETCH(QString, expectedLastPayment);
    // Both dates go in as text, so each row covers reading, rolling and writing back together.
    const auto rolled = RollForward::Update(*cycle, renewal.toStdString(), lastPayment.toStdString(), day(today));
    QCOMPARE(QString::fromStdString(rolled.renewal), expectedRenewal);
    QCOMPARE(QString::fromStdString(rolled.lastPayment), expectedLastPayment);

    // The rolled texts go in, not the row's own, so whatever Update needs to know about the
    // original day must be in its output. For example 01/31/2024 seen on 02/15/2024 gives
    // 02/29/2024 with last payment 01/31/2024, and that pair has to come back unchanged.
    const auto again = RollForward::Update(*cycle, rolled.renewal, rolled.lastPayment, day(today));
    QCOMPARE(QString::fromStdString(again.renewal), expectedRenewal);
    QCOMPARE(QString::fromStdString(again.lastPayment), expectedLastPayment);
}

}  // namespace

// Covers the three steps of the Gregorian rule: 2024 divides by 4 and is leap, 1900 and 2100
// divide by 100 and are not, 2000 divides by 400 and is leap again.
void TestRollForward::februaryLength_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("leap");
    QTest::newRow("common year") << 2023 << false;
    QTest::newRow("every fourth year") << 2024 << true;
    QTest::newRow("century") << 1900 << false;
    QTest::newRow("every fourth century") << 2000 << true;
    QTest::newRow("next century") << 2100 << false;
}

void TestRollForward::februaryLength()
{
    QFETCH(int, year);
    QFETCH(bool, leap);
    QCOMPARE(CalendarDate::isLeapYear(year), leap);
    // Checked apart from isLeapYear, so the month length cannot drift from the leap rule
    // unnoticed.
    QCOMPARE(CalendarDate::daysInMonth(year, 2), leap ? 29 : 28);
}

// Monthly rows. The expected last payment is the payment one month before the expected renewal,
// even where the row stores none or the renewal itself does not move. With today 03/10/2024, a
// kept renewal of 06/10/2024 still gives 05/10/2024.
void TestRollForward::updateMonthly_data()
{
    addRuleColumns();
    const QString none;

    // A renewal today or later is kept, however far ahead: it may be the user's own date.
    QTest::newRow("day ahead stays") << TenthOfMarch << "03/20/2024" << none << "03/20/2024" << "02/20/2024";
    // The boundary: a renewal due today has not passed. Treating today as past would give
    // 04/10/2024 here and make a second pass on the same day disagree with the due date.
    QTest::newRow("due today stays") << TenthOfMarch << "03/10/2024" << none << "03/10/2024" << "02/10/2024";
    QTest::newRow("next month stays") << TenthOfMarch << "04/25/2024" << none << "04/25/2024" << "03/25/2024";
    QTest::newRow("three months ahead stays") << TenthOfMarch << "06/10/2024" << none << "06/10/2024" << "05/10/2024";
    QTest::newRow("next year's January stays") << QDate(2026, 12, 13) << "01/15/2027" << none << "01/15/2027" << "12/15/2026";
    // The last month of the last allowed year is fine as long as nothing has to move past it. The
    // same renewal seen five days after it falls due is among the rows that must throw.
    QTest::newRow("9999 stays") << QDate(9999, 12, 10) << "12/15/9999" << none << "12/15/9999" << "11/15/9999";

    // A past renewal moves to the first date on its day from today on.
    QTest::newRow("day passed moves on") << TenthOfMarch << "03/05/2024" << none << "04/05/2024" << "03/05/2024";
    // One month on, 02/20/2024 is still behind today, so the date moves a second month to
    // 03/20/2024 and the passed 02/20/2024 becomes the last payment.
    QTest::newRow("earlier month") << TenthOfMarch << "01/20/2024" << none << "03/20/2024" << "02/20/2024";
    QTest::newRow("December of last year") << TenthOfMarch << "12/15/2023" << none << "03/15/2024" << "02/15/2024";
    QTest::newRow("years old") << TenthOfMarch << "03/20/1999" << none << "03/20/2024" << "02/20/2024";
    // Short parts are accepted on input, but the result is written with two-digit month and day.
    // The day counts too: 03/09/2024 is yesterday, so the renewal lands in April.
    QTest::newRow("one-digit parts") << TenthOfMarch << "3/9/2023" << none << "04/09/2024" << "03/09/2024";
    QTest::newRow("blanks around parts") << TenthOfMarch << " 3 / 9 / 2023 " << none << "04/09/2024" << "03/09/2024";

    // The year turn, both ways.
    const QDate midDecember(2024, 12, 15);
    QTest::newRow("December into January") << midDecember << "12/05/2024" << none << "01/05/2025" << "12/05/2024";
    QTest::newRow("November into December") << midDecember << "11/20/2024" << none << "12/20/2024" << "11/20/2024";
    QTest::newRow("late December keeps its year") << midDecember << "11/30/2024" << none << "12/30/2024" << "11/30/2024";
    QTest::newRow("December into this January") << QDate(2027, 1, 5) << "12/18/2026" << none << "01/18/2027" << "12/18/2026";
    QTest::newRow("December passed into February") << QDate(2027, 2, 15) << "12/20/2026" << none << "02/20/2027" << "01/20/2027";
    // Crossing the year is not enough by itself: 01/18/2027 lies two days before today, so one
    // more month is needed.
    QTest::newRow("December, January passed too") << QDate(2027, 1, 20) << "12/18/2026" << none << "02/18/2027" << "01/18/2027";

    // A day the month lacks falls on the month's last day.
    QTest::newRow("31st into leap February") << QDate(2024, 2, 15) << "01/31/2024" << none << "02/29/2024" << "01/31/2024";
    QTest::newRow("30th into common February") << QDate(2023, 2, 15) << "01/30/2023" << none << "02/28/2023" << "01/30/2023";
    // The 29th of January passed one day ago, and February 2025 has 28 days, so the renewal is cut
    // to 02/28/2025 while the last payment keeps its true 29th.
    QTest::newRow("29th into next common February") << QDate(2025, 1, 30) << "12/29/2024" << none << "02/28/2025" << "01/29/2025";
    // Months are counted with the original day, not from the previous cut result. Stepping 01/31
    // to 02/29 and on from there would end at 03/29/2024 and lose the 31st; only the last payment
    // shows the cut.
    QTest::newRow("31st after February") << TenthOfMarch << "01/31/2024" << none << "03/31/2024" << "02/29/2024";
    QTest::newRow("31st into April") << QDate(2024, 4, 10) << "03/31/2024" << none << "04/30/2024" << "03/31/2024";
    // The cut applies backwards as well: the renewal stays, and the payment a month earlier falls
    // on 11/30/2024 because November has no 31st.
    QTest::newRow("31st of December, November before") << QDate(2024, 12, 31) << "12/31/2024" << none << "12/31/2024" << "11/30/2024";
    QTest::newRow("31st over the year turn") << QDate(2025, 1, 10) << "12/31/2024" << "11/30/2024" << "01/31/2025" << "12/31/2024";

    // ...and the day comes back in longer months, kept by the last payment.
    QTest::newRow("31st back after February") << QDate(2025, 3, 10) << "02/28/2025" << "01/31/2025" << "03/31/2025" << "02/28/2025";
    QTest::newRow("31st through April") << QDate(2025, 4, 10) << "03/31/2025" << "02/28/2025" << "04/30/2025" << "03/31/2025";
    QTest::newRow("31st back after April") << QDate(2025, 5, 10) << "04/30/2025" << "03/31/2025" << "05/31/2025" << "04/30/2025";
    // The last payment gives back its own day, not simply the month's end: 01/30/2025 brings the
    // renewal back to 03/30/2025, where 01/31/2025 would give 03/31/2025.
    QTest::newRow("30th back after February") << QDate(2025, 3, 10) << "02/28/2025" << "01/30/2025" << "03/30/2025" << "02/28/2025";
    QTest::newRow("31st back after leap February") << TenthOfMarch << "02/29/2024" << "01/31/2024" << "03/31/2024" << "02/29/2024";
    // Nothing rolls here, yet the remembered day still matters: stepping back from 02/28/2025 by
    // its visible day alone would rewrite the last payment as 01/28/2025 and forget the 31st.
    QTest::newRow("cut renewal ahead keeps its day") << QDate(2025, 2, 10) << "02/28/2025" << "01/31/2025" << "02/28/2025" << "01/31/2025";
    // 01/28/2025 is not the end of January, so the 28th is the real day and the renewal must not
    // jump to 03/31/2025, though 02/28/2025 is a month end.
    QTest::newRow("true 28th stays the 28th") << QDate(2025, 3, 10) << "02/28/2025" << "01/28/2025" << "03/28/2025" << "02/28/2025";
    QTest::newRow("true 30th stays the 30th") << QDate(2025, 5, 10) << "04/30/2025" << "03/30/2025" << "05/30/2025" << "04/30/2025";
    // In 2024 February ends on the 29th, so the 28th cannot be a cut 31st. The last payment is
    // consulted only for a renewal on its month's last day, and here it is ignored.
    QTest::newRow("28th of leap February is no month end") << TenthOfMarch << "02/28/2024" << "01/31/2024" << "03/28/2024" << "02/28/2024";
    QTest::newRow("mid-month renewal ignores last payment") << QDate(2025, 3, 10) << "02/27/2025" << "01/31/2025" << "03/27/2025" << "02/27/2025";
    // A last payment on a lower day must not pull the renewal down: the 15th is ignored and the
    // renewal's own 30th carries over.
    QTest::newRow("earlier last payment day") << QDate(2025, 5, 10) << "04/30/2025" << "03/15/2025" << "05/30/2025" << "04/30/2025";
    // An unreadable last payment is tolerated, unlike an unreadable renewal, which throws. Without
    // its help the day is the renewal's visible 28th, so March gets the 28th and not the 31st, and
    // the bad text is replaced by a proper date.
    QTest::newRow("unreadable last payment") << QDate(2025, 3, 10) << "02/28/2025" << "01/xx/2025" << "03/28/2025" << "02/28/2025";
    QTest::newRow("last payment without year") << QDate(2025, 3, 10) << "02/28/2025" << "01/31" << "03/28/2025" << "02/28/2025";
}

void TestRollForward::updateMonthly()
{
    checkRule("Monthly");
}

// Annual rows follow the same rule in steps of a year: a renewal from today on stays, a past one
// moves to its first anniversary that is not behind today, and the last payment is set one year
// before the result.
void TestRollForward::updateAnnually_data()
{
    addRuleColumns();
    const QString none;

    QTest::newRow("tomorrow unchanged") << TenthOfMarch << "03/11/2024" << none << "03/11/2024" << "03/11/2023";
    QTest::newRow("today unchanged") << TenthOfMarch << "03/10/2024" << none << "03/10/2024" << "03/10/2023";
    QTest::newRow("years ahead unchanged") << TenthOfMarch << "01/05/2027" << none << "01/05/2027" << "01/05/2026";
    QTest::newRow("last year, still ahead this year") << TenthOfMarch << "03/15/2023" << none << "03/15/2024" << "03/15/2023";
    // The anniversary 03/09/2024 was yesterday, so moving to the current year is not enough and
    // the renewal goes on to 2025.
    QTest::newRow("last year, passed this year too") << TenthOfMarch << "03/09/2023" << none << "03/09/2025" << "03/09/2024";
    QTest::newRow("yesterday moves a year") << TenthOfMarch << "03/09/2024" << none << "03/09/2025" << "03/09/2024";
    QTest::newRow("two years old catches up") << TenthOfMarch << "01/05/2022" << none << "01/05/2025" << "01/05/2024";
    QTest::newRow("four years old, later this year") << TenthOfMarch << "07/04/2020" << none << "07/04/2024" << "07/04/2023";
    QTest::newRow("one-digit parts") << TenthOfMarch << "3/9/2023" << none << "03/09/2025" << "03/09/2024";
    QTest::newRow("blanks around parts") << TenthOfMarch << " 3 / 9 / 2023 " << none << "03/09/2025" << "03/09/2024";

    QTest::newRow("late December keeps its year") << QDate(2024, 12, 15) << "12/30/2024" << none << "12/30/2024" << "12/30/2023";
    // The first anniversary falls exactly on today and is kept, the same boundary as for a renewal
    // that is not moved at all.
    QTest::newRow("late December rolled") << QDate(2025, 12, 29) << "12/29/2024" << none << "12/29/2025" << "12/29/2024";
    QTest::newRow("December passed in January") << QDate(2025, 1, 5) << "12/31/2024" << none << "12/31/2025" << "12/31/2024";
    QTest::newRow("January passed in December") << QDate(2025, 12, 20) << "01/15/2025" << none << "01/15/2026" << "01/15/2025";

    // 29 February falls on the 28th in common years and returns in leap years.
    QTest::newRow("leap day into common year") << QDate(2025, 1, 10) << "02/29/2024" << none << "02/28/2025" << "02/29/2024";
    QTest::newRow("leap day, two years on") << QDate(2025, 3, 10) << "02/29/2024" << none << "02/28/2026" << "02/28/2025";
    // Both effects in one row: the passed payment in common 2027 is cut to 02/28/2027, while the
    // renewal returns to the 29th in leap 2028.
    QTest::newRow("leap day, next leap year") << QDate(2028, 1, 10) << "02/29/2024" << none << "02/29/2028" << "02/28/2027";
    QTest::newRow("leap day ahead, common year before") << QDate(2024, 2, 1) << "02/29/2024" << none << "02/29/2024" << "02/28/2023";
    QTest::newRow("2000 has a leap day") << QDate(2000, 2, 1) << "02/29/2000" << none << "02/29/2000" << "02/28/1999";
    // The last payment remembers the 29th, but 2100 is a common year, so the renewal stays on
    // 02/28/2100. The last payment becomes 02/28/2099, one year back, in place of the stored date
    // four years back.
    QTest::newRow("2100 has none") << QDate(2100, 2, 1) << "02/28/2100" << "02/29/2096" << "02/28/2100" << "02/28/2099";
    QTest::newRow("cut leap day, common year") << QDate(2026, 1, 10) << "02/28/2025" << "02/29/2024" << "02/28/2026" << "02/28/2025";
    // The stored renewal shows only the 28th. The leap day comes back in 2028 because the last
    // payment 02/29/2024 still names it.
    QTest::newRow("cut leap day, leap year") << QDate(2027, 12, 1) << "02/28/2025" << "02/29/2024" << "02/29/2028" << "02/28/2027";
    // Counterpart of the cut leap day: 02/28/2024 was not the end of that February, so the 28th is
    // the chosen day and 2028 keeps it.
    QTest::newRow("true 28 February stays the 28th") << QDate(2027, 12, 1) << "02/28/2025" << "02/28/2024" << "02/28/2028" << "02/28/2027";
}

void TestRollForward::updateAnnually()
{
    checkRule("Annually");
}

// Mixes cycles counted in days with cycles counted in months or years. Day cycles add a fixed
// number of days and know no month ends; the others cut the day to the month's length and bring it
// back later.
void TestRollForward::updateByCycle_data()
{
    QTest::addColumn<QString>("cycle");
    addRuleColumns();
    const QDate newYear(2025, 1, 2);
    QTest::newRow("weekly across the year turn") << "Weekly" << newYear << "12/20/2024" << "" << "01/03/2025" << "12/27/2024";
    QTest::newRow("weekly due today stays") << "Weekly" << newYear << "01/02/2025" << "" << "01/02/2025" << "12/26/2024";
    // From 01/01/2020 to 01/01/2025 is 1827 days, exactly 261 weeks, so the 261st step falls one
    // day before today and the 262nd gives the renewal. The weekday has to survive the whole
    // distance.
    QTest::newRow("weekly years behind") << "Weekly" << newYear << "01/01/2020" << "" << "01/08/2025" << "01/01/2025";
    // Seven days from 02/23/2024 is 03/01/2024 only because that February has 29 days; in a common
    // year it would be 03/02.
    QTest::newRow("weekly over 29 February") << "Weekly" << QDate(2024, 3, 1) << "02/23/2024" << "" << "03/01/2024" << "02/23/2024";
    QTest::newRow("every 2 weeks across the year turn") << "Every 2 Weeks" << newYear << "12/20/2024" << "" << "01/03/2025" << "12/20/2024";
    QTest::newRow("every 2 weeks ahead stays") << "Every 2 Weeks" << newYear << "02/01/2025" << "" << "02/01/2025" << "01/18/2025";
    QTest::newRow("quarterly across the year turn") << "Quarterly" << newYear << "11/15/2024" << "08/15/2024" << "02/15/2025" << "11/15/2024";
    QTest::newRow("quarterly on the 31st") << "Quarterly" << QDate(2025, 5, 1) << "04/30/2025" << "01/31/2025" << "07/31/2025" << "04/30/2025";
    QTest::newRow("quarterly two years behind") << "Quarterly" << newYear << "10/05/2022" << "" << "01/05/2025" << "10/05/2024";
    QTest::newRow("every 6 months across the year turn") << "Every 6 Months" << newYear << "08/31/2024" << "02/29/2024" << "02/28/2025" << "08/31/2024";
    QTest::newRow("every 6 months keeps the 31st") << "Every 6 Months" << QDate(2025, 3, 1) << "02/28/2025" << "08/31/2024" << "08/31/2025" << "02/28/2025";
    // Both stored dates month ends: the month's last day, though neither remembers the 31st.
    QTest::newRow("quarterly month ends come back to the 31st") << "Quarterly" << QDate(2025, 3, 1) << "02/28/2025" << "11/30/2024" << "05/31/2025" << "02/28/2025";
    // November and February both lack a 31st, so taking the higher stored day would give
    // 05/30/2028. Because both dates are the last day of their month, the rule reads them as a
    // month-end subscription and gives 05/31/2028.
    QTest::newRow("quarterly month ends, leap February") << "Quarterly" << QDate(2028, 3, 1) << "02/29/2028" << "11/30/2027" << "05/31/2028" << "02/29/2028";
    QTest::newRow("monthly month ends after April") << "Monthly" << QDate(2025, 5, 10) << "04/30/2025" << "03/31/2025" << "05/31/2025" << "04/30/2025";
    QTest::newRow("every 6 months month ends") << "Every 6 Months" << QDate(2026, 3, 1) << "02/28/2026" << "08/31/2025" << "08/31/2026" << "02/28/2026";
    QTest::newRow("daily years behind") << "Daily" << newYear << "03/05/2021" << "" << "01/02/2025" << "01/01/2025";
    // 28 days after 02/01/2028 is 02/29/2028, already past on 1 March, so a second step gives
    // 03/28/2028. This is a count of days, not a month.
    QTest::newRow("every 28 days over 29 February") << "Every 28 Days" << QDate(2028, 3, 1) << "02/01/2028" << "" << "03/28/2028" << "02/29/2028";
    QTest::newRow("every 2 months on the 31st") << "Every 2 Months" << QDate(2027, 3, 1) << "12/31/2026" << "" << "04/30/2027" << "02/28/2027";
    QTest::newRow("every 2 months comes back to the 31st") << "Every 2 Months" << QDate(2027, 5, 1) << "04/30/2027" << "02/28/2027" << "06/30/2027" << "04/30/2027";
    // Two steps from 04/30/2027: 06/30/2027 has passed and becomes the last payment, and August
    // shows the 31st again although neither stored date names it.
    QTest::newRow("every 2 months back on the 31st") << "Every 2 Months" << QDate(2027, 7, 1) << "04/30/2027" << "02/28/2027" << "08/31/2027" << "06/30/2027";
    QTest::newRow("every 2 years on 29 February") << "Every 2 Years" << QDate(2025, 1, 1) << "02/29/2024" << "" << "02/28/2026" << "02/29/2024";
    // A leap day can be hidden behind a two-year step as well: 02/29/2024 in the last payment
    // restores the 29th when the cycle reaches 2028.
    QTest::newRow("every 2 years back on 29 February") << "Every 2 Years" << QDate(2027, 1, 1) << "02/28/2026" << "02/29/2024" << "02/29/2028" << "02/28/2026";
}

void TestRollForward::updateByCycle()
{
    QFETCH(QString, cycle);
    checkRule(cycle);
}

// There is no today column, because MarkPaid moves the renewal by exactly one cycle whatever the
// date. The renewal that was paid becomes the last payment.
void TestRollForward::markPaid_data()
{
    QTest::addColumn<QString>("cycle");
    QTest::addColumn<QString>("renewal");
    QTest::addColumn<QString>("lastPayment");
    QTest::addColumn<QString>("expectedRenewal");
    QTest::addColumn<QString>("expectedLastPayment");
    QTest::newRow("monthly") << "Monthly" << "12/05/2026" << "11/05/2026" << "01/05/2027" << "12/05/2026";
    QTest::newRow("monthly from the 31st") << "Monthly" << "01/31/2027" << "12/31/2026" << "02/28/2027" << "01/31/2027";
    // The old last payment has to be used before it is replaced: 01/31/2027 supplies the 31st for
    // March, then 02/28/2027 takes its place.
    QTest::newRow("monthly keeps the 31st after February") << "Monthly" << "02/28/2027" << "01/31/2027" << "03/31/2027" << "02/28/2027";
    QTest::newRow("annually on 29 February") << "Annually" << "02/29/2028" << "" << "02/28/2029" << "02/29/2028";
    QTest::newRow("weekly") << "Weekly" << "12/29/2026" << "" << "01/05/2027" << "12/29/2026";
    // Cycle words are matched without regard to case; the row for 28 days also has two blanks
    // between its words.
    QTest::newRow("every 2 weeks") << "every 2 weeks" << "12/29/2026" << "" << "01/12/2027" << "12/29/2026";
    // 08/30/2026 is not the end of August, so the true day is the 30th, which February 2027 cuts
    // to the 28th.
    QTest::newRow("quarterly") << "Quarterly" << "11/30/2026" << "08/30/2026" << "02/28/2027" << "11/30/2026";
    QTest::newRow("every 6 months") << "Every 6 Months" << "12/01/2026" << "" << "06/01/2027" << "12/01/2026";
    QTest::newRow("short form read") << "Monthly" << "1/5/2027" << "" << "02/05/2027" << "01/05/2027";
    QTest::newRow("daily") << "Daily" << "12/31/2026" << "" << "01/01/2027" << "12/31/2026";
    QTest::newRow("every 28 days") << "every  28 days" << "02/15/2028" << "" << "03/14/2028" << "02/15/2028";
    QTest::newRow("every 2 months from the 31st") << "Every 2 Months" << "12/31/2026" << "" << "02/28/2027" << "12/31/2026";
    QTest::newRow("every 2 years on 29 February") << "Every 2 Years" << "02/29/2028" << "" << "02/28/2030" << "02/29/2028";
}

void TestRollForward::markPaid()
{
    QFETCH(QString, cycle);
    QFETCH(QString, renewal);
    QFETCH(QString, lastPayment);
    QFETCH(QString, expectedRenewal);
    QFETCH(QString, expectedLastPayment);
    // The result of Read is used without a check, so each cycle word in the table must be one that
    // Read knows.
    const auto paid = RollForward::MarkPaid(*BillingCycle::Read(cycle.toStdString()), renewal.toStdString(),
                                            lastPayment.toStdString());
    QCOMPARE(QString::fromStdString(paid.renewal), expectedRenewal);
    QCOMPARE(QString::fromStdString(paid.lastPayment), expectedLastPayment);
}

// Renewal texts that Update must refuse with std::invalid_argument: text that is not a date, and
// good dates whose roll would leave the supported years.
void TestRollForward::unreadableTextThrows_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");  // empty: any message

    // The exact message is required only where the text does not split into three parts at the
    // slashes. Bad numbers and impossible dates need just the exception type.
    const QString wrongForm = "Date must be MM/DD/YYYY";
    // Repeats the bad texts for a month, a year and a day-counted cycle, so no kind of step can
    // accept a text the others refuse.
    for (const char* rule : {"Monthly", "Annually", "Weekly"}) {
        // The rule goes into the row name to keep names distinct across the loop. The reference
        // return type is required: a deduced one would return by value, and QTestData cannot be
        // copied.
        auto row = [rule](const char* what) -> QTestData& { return QTest::addRow("%s, %s", rule, what); };
        row("dashes") << rule << TenthOfMarch << "2024-03-09" << wrongForm;
        row("four parts") << rule << TenthOfMarch << "03/09/2024/1" << wrongForm;
        row("no year") << rule << TenthOfMarch << "03/09" << wrongForm;
        row("empty") << rule << TenthOfMarch << "" << wrongForm;
        row("letters") << rule << TenthOfMarch << "03/xx/2024" << "";
        row("month not a number") << rule << TenthOfMarch << "x/09/2024" << "";
        row("month 13") << rule << TenthOfMarch << "13/09/2024" << "";
        row("day 0") << rule << TenthOfMarch << "03/00/2024" << "";
        row("day 32") << rule << TenthOfMarch << "03/32/2024" << "";
        // The day is in the range 1 to 31 but 2024's February ends on the 29th. Input like this is
        // refused; cutting to the month's end applies only to dates the roll works out itself.
        row("day the month lacks") << rule << TenthOfMarch << "02/30/2024" << "";
        row("year 0") << rule << TenthOfMarch << "03/09/0" << "";
        row("year 10000") << rule << TenthOfMarch << "03/09/10000" << "";
    }
    // Dates the roll would carry out of the years 1 to 9999.
    QTest::newRow("monthly, past 9999") << "Monthly" << QDate(9999, 12, 20) << "12/15/9999" << "";
    // The renewal itself is readable and still ahead, so it would be kept. The failure comes from
    // the last payment, which would fall in December of year 0.
    QTest::newRow("monthly, last payment before year 1") << "Monthly" << QDate(1, 1, 1) << "01/15/0001" << "";
    // 03/01/9999 has passed by today, so the next anniversary would be in year 10000.
    QTest::newRow("annually, past 9999") << "Annually" << QDate(9999, 6, 1) << "03/01/9998" << "";
    QTest::newRow("annually, last payment before year 1") << "Annually" << QDate(1, 1, 1) << "05/01/0001" << "";
    QTest::newRow("weekly, past 9999") << "Weekly" << QDate(9999, 12, 30) << "12/25/9999" << "";
    QTest::newRow("weekly, last payment before year 1") << "Weekly" << QDate(1, 1, 1) << "01/03/0001" << "";
}

void TestRollForward::unreadableTextThrows()
{
    QFETCH(QString, rule);
    QFETCH(QDate, today);
    QFETCH(QString, text);
    QFETCH(QString, message);
    const std::string renewal = text.toStdString();
    try {
        RollForward::Update(*BillingCycle::Read(rule.toStdString()), renewal, "", day(today));
        // QFAIL records the failure and returns rather than throwing, so the catch below does not
        // swallow it.
        QFAIL("no std::invalid_argument thrown");
    } catch (const std::invalid_argument& error) {
        if (!message.isEmpty())
            QCOMPARE(QString::fromUtf8(error.what()), message);
    }
}

// Here the last payment comes before the renewal, the reverse of the rule tables. Both are QString
// columns, so swapped values compile and show up only as failing rows.
void TestRollForward::updateAllRollsOnlySelfRenewingRows_data()
{
    QTest::addColumn<QString>("cycle");
    QTest::addColumn<QString>("expires");
    QTest::addColumn<QString>("lastPayment");
    QTest::addColumn<QString>("renewal");
    QTest::addColumn<QString>("expectedLastPayment");
    QTest::addColumn<QString>("expectedRenewal");
    QTest::addColumn<bool>("changed");

    QTest::newRow("monthly rolled") << "Monthly" << "No" << "02/05/2024" << "03/05/2024" << "03/05/2024" << "04/05/2024" << true;
    QTest::newRow("annual rolled") << "Annually" << "No" << "03/09/2022" << "03/09/2023" << "03/09/2024" << "03/09/2025" << true;
    QTest::newRow("annual four years behind") << "Annually" << "No" << "01/05/2019" << "01/05/2020" << "01/05/2024" << "01/05/2025" << true;
    QTest::newRow("monthly of last December") << "Monthly" << "No" << "11/15/2023" << "12/15/2023" << "02/15/2024" << "03/15/2024" << true;
    QTest::newRow("monthly on the 31st after February") << "Monthly" << "No" << "01/31/2024" << "02/29/2024" << "02/29/2024" << "03/31/2024" << true;
    QTest::newRow("monthly already current") << "Monthly" << "No" << "02/20/2024" << "03/20/2024" << "02/20/2024" << "03/20/2024" << false;
    QTest::newRow("monthly months ahead") << "Monthly" << "No" << "04/20/2024" << "05/20/2024" << "04/20/2024" << "05/20/2024" << false;
    QTest::newRow("annual already current") << "Annually" << "No" << "03/11/2023" << "03/11/2024" << "03/11/2023" << "03/11/2024" << false;
    QTest::newRow("monthly renewing today stays") << "Monthly" << "No" << "02/10/2024" << "03/10/2024" << "02/10/2024" << "03/10/2024" << false;
    QTest::newRow("words in other case") << "mONTHLY" << "nO" << "02/05/2024" << "03/05/2024" << "03/05/2024" << "04/05/2024" << true;
    QTest::newRow("annual in capitals") << "ANNUALLY" << "NO" << "03/15/2022" << "03/15/2023" << "03/15/2023" << "03/15/2024" << true;
    // The flag covers either date: the renewal text stays as it is, but the last payment moves to
    // 02/20/2024, so the record counts as changed.
    QTest::newRow("renewal current, last payment stale") << "Monthly" << "No" << "01/20/2024" << "03/20/2024" << "02/20/2024" << "03/20/2024" << true;
    // The date is the same and only its text differs. A rewrite into two-digit form still counts
    // as a change, and the pass after it finds nothing to do.
    QTest::newRow("renewal rewritten in full form") << "Monthly" << "No" << "02/20/2024" << "3/20/2024" << "02/20/2024" << "03/20/2024" << true;
    QTest::newRow("expiring left alone") << "Monthly" << "Yes" << "02/05/2024" << "03/05/2024" << "02/05/2024" << "03/05/2024" << false;
    QTest::newRow("expires unchosen left alone") << "Monthly" << "-Choose-" << "02/05/2024" << "03/05/2024" << "02/05/2024" << "03/05/2024" << false;
    QTest::newRow("cycle unchosen left alone") << "-Choose-" << "No" << "02/05/2024" << "03/05/2024" << "02/05/2024" << "03/05/2024" << false;
    QTest::newRow("unknown cycle left alone") << "Fortnightly" << "No" << "02/05/2024" << "03/05/2024" << "02/05/2024" << "03/05/2024" << false;
    // A word is read whole: one that only begins like a known word is not it.
    QTest::newRow("expires Nope left alone") << "Monthly" << "Nope" << "02/05/2024" << "03/05/2024" << "02/05/2024" << "03/05/2024" << false;
    QTest::newRow("expires Not sure left alone") << "Monthly" << "Not sure" << "02/05/2024" << "03/05/2024" << "02/05/2024" << "03/05/2024" << false;
    QTest::newRow("cycle Weekly-ish left alone") << "Weekly-ish" << "No" << "02/05/2024" << "03/05/2024" << "02/05/2024" << "03/05/2024" << false;
    QTest::newRow("weekly rolled") << "Weekly" << "No" << "02/26/2024" << "03/04/2024" << "03/04/2024" << "03/11/2024" << true;
    QTest::newRow("every 2 weeks rolled") << "Every 2 Weeks" << "No" << "02/05/2024" << "02/19/2024" << "03/04/2024" << "03/18/2024" << true;
    QTest::newRow("quarterly month ends rolled") << "quarterly" << "No" << "11/30/2023" << "02/29/2024" << "02/29/2024" << "05/31/2024" << true;
    QTest::newRow("every 6 months rolled") << "Every 6 Months" << "No" << "03/09/2023" << "09/09/2023" << "03/09/2024" << "09/09/2024" << true;
    // A row that does not renew itself is passed over before its dates are read, so this malformed
    // renewal neither changes nor lands in the skipped list.
    QTest::newRow("unread when expiring") << "Annually" << "Yes" << "" << "2024-03-09" << "" << "2024-03-09" << false;
}

void TestRollForward::updateAllRollsOnlySelfRenewingRows()
{
    QFETCH(QString, cycle);
    QFETCH(QString, expires);
    QFETCH(QString, lastPayment);
    QFETCH(QString, renewal);
    QFETCH(QString, expectedLastPayment);
    QFETCH(QString, expectedRenewal);
    QFETCH(bool, changed);

    const std::string c = cycle.toStdString(), e = expires.toStdString();
    RecordList records{subscription("Netflix", "$9.99", c, lastPayment.toStdString(), renewal.toStdString(), e)};
    const auto outcome = RollForward::UpdateAll(records, day(TenthOfMarch));

    QCOMPARE(outcome.changed, changed);
    QVERIFY(outcome.skipped.empty());
    // The expected record is built whole and compared as joined text, so a stray write to the
    // name, price, cycle or expiry field fails the test too.
    const SubscriptionRecord expected = *subscription("Netflix", "$9.99", c, expectedLastPayment.toStdString(),
                                                      expectedRenewal.toStdString(), e);
    QCOMPARE(text(records.front()->joined()), text(expected.joined()));

    // The first pass must leave the record settled: another on the same day reports no change,
    // including for the rows that were just rolled.
    const auto again = RollForward::UpdateAll(records, day(TenthOfMarch));
    QVERIFY(!again.changed);
    QVERIFY(again.skipped.empty());
    QCOMPARE(text(records.front()->joined()), text(expected.joined()));
}

// With an end date, the renewal goes no further than the last payment day on or before that end,
// even if this leaves it behind today. The last payment is then the one a cycle earlier.
void TestRollForward::updateAllStopsAtTheEnd_data()
{
    QTest::addColumn<QString>("cycle");
    QTest::addColumn<QString>("lastPayment");
    QTest::addColumn<QString>("renewal");
    QTest::addColumn<QString>("ends");
    QTest::addColumn<QString>("expectedLastPayment");
    QTest::addColumn<QString>("expectedRenewal");

    // Today is 03/10/2024.
    QTest::newRow("ended long ago: the last payment before the end")
        << "Monthly" << "10/05/2023" << "11/05/2023" << "01/20/2024" << "12/05/2023" << "01/05/2024";
    // The end day itself still counts as a payment day, so 02/05/2024 is reached and not stopped
    // at 01/05/2024.
    QTest::newRow("ended on a payment day: that payment")
        << "Monthly" << "10/05/2023" << "11/05/2023" << "02/05/2024" << "01/05/2024" << "02/05/2024";
    // Today is 03/10/2024 and the next payment would be 04/05/2024, after the end on 03/20/2024.
    // The renewal therefore stops at 03/05/2024, although that day has passed.
    QTest::newRow("ends before the next payment: the last one before the end")
        << "Monthly" << "01/05/2024" << "02/05/2024" << "03/20/2024" << "02/05/2024" << "03/05/2024";
    QTest::newRow("ends after the next payment: rolled as ever")
        << "Monthly" << "01/05/2024" << "02/05/2024" << "04/05/2024" << "03/05/2024" << "04/05/2024";
    QTest::newRow("ends today, paying today") << "Weekly" << "02/25/2024" << "03/03/2024" << "03/10/2024"
                                              << "03/03/2024" << "03/10/2024";
    // The stored renewal already lies after the end. The end only stops forward moves, so both
    // dates stay as they were.
    QTest::newRow("ended before its renewal: never moved back")
        << "Monthly" << "11/05/2023" << "12/05/2023" << "11/30/2023" << "11/05/2023" << "12/05/2023";
}

void TestRollForward::updateAllStopsAtTheEnd()
{
    QFETCH(QString, cycle);
    QFETCH(QString, lastPayment);
    QFETCH(QString, renewal);
    QFETCH(QString, ends);
    QFETCH(QString, expectedLastPayment);
    QFETCH(QString, expectedRenewal);
    // The second entry stands beside the end date, so the end is found among other extras.
    const QStringList extras{"ends=" + ends, "remind=off"};
    RecordList records{withExtras(subscription("Gym", "$30.00", cycle.toStdString(), lastPayment.toStdString(),
                                               renewal.toStdString(), "No"),
                                  extras)};
    const SubscriptionRecord expected = *withExtras(
        subscription("Gym", "$30.00", cycle.toStdString(), expectedLastPayment.toStdString(),
                     expectedRenewal.toStdString(), "No"),
        extras);
    // Several rows end with a renewal behind today, which an ordinary pass would roll on. The
    // second round shows that the end still holds once the record has been rewritten.
    for (int pass = 0; pass < 2; ++pass) {
        const auto outcome = RollForward::UpdateAll(records, day(TenthOfMarch));
        QVERIFY(outcome.skipped.empty());
        QCOMPARE(text(records.front()->joined()), text(expected.joined()));
    }
    // Once the end is taken away, it rolls on to today.
    records.front()->setFieldsFrom(Field::Count, {});
    RollForward::UpdateAll(records, day(TenthOfMarch));
    // The comparison is a lower bound because the exact date depends on the row's cycle. A text
    // that does not parse gives an invalid QDate, which sorts before valid ones and fails here.
    QVERIFY(QDate::fromString(text(records.front()->field(Field::AutoRenews)), "MM/dd/yyyy") >= TenthOfMarch);
}

// UpdateAll must write into the existing records and not put new ones in their place, because
// other lists can point at the same objects.
void TestRollForward::updateAllWritesIntoSharedRecords()
{
    RecordList master{subscription("Monthly one", "$5.00", "Monthly", "02/05/2024", "03/05/2024", "No"),
                      subscription("Annual one", "$50.00", "Annually", "03/09/2022", "03/09/2023", "No"),
                      subscription("Expiring", "$1.00", "Monthly", "02/05/2024", "03/05/2024", "Yes")};
    // Copies the pointers, not the records, so this list keeps the old identities to compare with
    // while its records show the new dates.
    const RecordList before = master;
    // A shorter list in another order, as a filtered view would hold; shownRows[1] is master[0],
    // the monthly record.
    const RecordList shownRows{master[2], master[0]};

    RollForward::UpdateAll(master, day(TenthOfMarch));

    QCOMPARE(master.size(), before.size());
    for (std::size_t i = 0; i < master.size(); ++i)
        QCOMPARE(master[i].get(), before[i].get());
    // Field 7 holds the renewal and field 6 the last payment, both read here through the second
    // list.
    QCOMPARE(text(shownRows[1]->field(7)), QString("04/05/2024"));
    QCOMPARE(text(shownRows[1]->field(6)), QString("03/05/2024"));
    QCOMPARE(text(before[1]->field(7)), QString("03/09/2025"));
}

// One bad record must not stop the pass: the rows after it are still rolled, and it is reported
// and left exactly as it was. The last row has only a bad last payment, which is not a reason to
// skip it.
void TestRollForward::updateAllSkipsUnreadableRowsAndRollsTheRest()
{
    RecordList records{subscription("Good monthly", "$5.00", "Monthly", "02/05/2024", "03/05/2024", "No"),
                       subscription("Broken annual", "$9.00", "Annually", "03/09/2023", "2024-03-09", "No"),
                       subscription("Good annual", "$50.00", "Annually", "03/09/2022", "03/09/2023", "No"),
                       subscription("Broken monthly", "$7.00", "Monthly", "", "abc", "No"),
                       subscription("Bad last payment", "$3.00", "Monthly", "junk", "02/05/2024", "No")};
    // Own copies of the text, taken before the pass, so they still show the earlier state when
    // compared after it.
    const std::string brokenAnnual(records[1]->joined()), brokenMonthly(records[3]->joined());

    const auto outcome = RollForward::UpdateAll(records, day(TenthOfMarch));

    // The elements are shared pointers, so equality means the very same records, in list order.
    QCOMPARE(outcome.skipped, (RecordList{records[1], records[3]}));
    QVERIFY(outcome.changed);
    QCOMPARE(text(records[0]->field(7)), QString("04/05/2024"));
    QCOMPARE(text(records[2]->field(7)), QString("03/09/2025"));
    QCOMPARE(records[1]->joined(), brokenAnnual);
    QCOMPARE(records[3]->joined(), brokenMonthly);
    QCOMPARE(text(records[4]->field(6)), QString("03/05/2024"));
    QCOMPARE(text(records[4]->field(7)), QString("04/05/2024"));

    // Two ways to be skipped: a renewal that cannot be read, and a readable one whose next date
    // would be 01/15/10000.
    RecordList onlyBroken{subscription("Broken", "$1.00", "Monthly", "", "abc", "No"),
                          subscription("Beyond 9999", "$1.00", "Monthly", "11/15/9999", "12/15/9999", "No")};
    const std::string beyond(onlyBroken[1]->joined());
    const auto nothingRolled = RollForward::UpdateAll(onlyBroken, CalendarDate{9999, 12, 20});
    QVERIFY(!nothingRolled.changed);
    QCOMPARE(nothingRolled.skipped, onlyBroken);
    // A roll that fails must leave no half-written record: the last payment may not already have
    // moved to 12/15/9999 when the renewal turns out to be out of range.
    QCOMPARE(onlyBroken[1]->joined(), beyond);
}

void TestRollForward::updateAllKeepsEachRecordsOwnFields()
{
    // Fourteen tab-separated fields, five more than the nine that subscription() fills, so the
    // roll meets fields beyond the ones it works with.
    auto wide = std::make_shared<SubscriptionRecord>(SubscriptionRecord::fromLine(
        "Wide\tT\tP\tG\t$1.00\tMonthly\t02/05/2024\t03/05/2024\tNo\tx\ty\tz\textra\tmore"));
    // The first record has a single field and therefore no cycle or dates. It must pass through
    // without gaining empty fields.
    RecordList records{std::make_shared<SubscriptionRecord>(SubscriptionRecord{"Name only"}),
                       subscription("Rolled", "$5.00", "Monthly", "02/05/2024", "03/05/2024", "No"), wide};

    RollForward::UpdateAll(records, day(TenthOfMarch));

    // Nothing is padded to the widest record: a file of one very wide line keeps its size.
    QCOMPARE(records[0]->size(), std::size_t(1));
    QCOMPARE(records[0]->joined(), std::string("Name only"));
    QCOMPARE(records[1]->size(), std::size_t(9));
    QCOMPARE(text(records[1]->field(7)), QString("04/05/2024"));
    QCOMPARE(text(records[1]->field(8)), QString("No"));
    QCOMPARE(records[2]->size(), std::size_t(14));
    QCOMPARE(text(records[2]->field(7)), QString("04/05/2024"));
    // The last field of the wide record shows that writing fields 6 and 7 neither shifted nor cut
    // off what follows them.
    QCOMPARE(text(records[2]->field(13)), QString("more"));
}

// With no records there is nothing to change or skip, and the list stays empty.
void TestRollForward::updateAllOnEmptyList()
{
    RecordList records;
    const auto outcome = RollForward::UpdateAll(records, day(TenthOfMarch));
    QVERIFY(!outcome.changed);
    QVERIFY(outcome.skipped.empty());
    QVERIFY(records.empty());
}

void TestRollForward::monthEndSurvivesAYearOfPasses_data()
{
    QTest::addColumn<QString>("cycle");
    // The number of months in one cycle of the word in the same row. The test works out its own
    // expected dates from it, so the two must agree.
    QTest::addColumn<int>("months");
    QTest::newRow("monthly") << "Monthly" << 1;
    QTest::newRow("quarterly") << "Quarterly" << 3;
    QTest::newRow("every 6 months") << "Every 6 Months" << 6;
}

void TestRollForward::monthEndSurvivesAYearOfPasses()
{
    // Opened on the 1st of every due month, the stored texts alone carrying the day from one
    // pass to the next: a subscription taken on the 31st stays on each month's last day
    // instead of settling on the 28th or 30th after a short month.
    QFETCH(QString, cycle);
    QFETCH(int, months);
    auto lastOf = [](QDate month) { return QDate(month.year(), month.month(), month.daysInMonth()); };
    // Counting starts from the first of the month, where adding months cannot cut the day, and
    // only then goes to the month's end. Monthly gives 01/31/2025, quarterly 03/31/2025.
    QDate due = lastOf(QDate(2024, 12, 1).addMonths(months));
    RecordList records{subscription("Gym", "$30.00", cycle.toStdString(), "12/31/2024",
                                    due.toString("MM/dd/yyyy").toStdString(), "No")};
    // Twelve passes are a year for the monthly row and six years for the half-yearly one.
    // Quarterly reaches last payment 06/30/2025 with renewal 09/30/2025, where neither text names
    // the 31st, and must still go on to 12/31/2025.
    for (int pass = 0; pass < 12; ++pass) {
        // Today is the day after the due date, so each pass has exactly one cycle to move and must
        // report a change.
        const auto outcome = RollForward::UpdateAll(records, day(due.addDays(1)));
        QVERIFY(outcome.changed);
        QCOMPARE(text(records.front()->field(6)), due.toString("MM/dd/yyyy"));
        // The day after a month's end is the first of the next month, which already counts as one
        // month, hence months - 1. Quarterly goes from 03/31/2025 to 04/01, then 06/01, then
        // 06/30/2025.
        due = lastOf(due.addDays(1).addMonths(months - 1));
        QCOMPARE(text(records.front()->field(7)), due.toString("MM/dd/yyyy"));
    }
}

// Provides main without an application object, which is enough because the tests need no event
// loop. The moc output has to be included below since the Q_OBJECT class is defined in this source
// and not in a header.
QTEST_APPLESS_MAIN(TestRollForward)
#include "tst_RollForward.moc"
