/*
 * Checks how Balances::Calculate sorts the payments of a subscription list into what is still due
 * this month and what falls due next month, for a date handed in as today. Data tables vary the
 * cycle, the renewal date, the expiry and the spelling of the cost. Small hand-built lists go in,
 * and the two sums come back to be compared as dollar amounts or as the text that Balances::Text
 * makes of them. Rows that can't be counted are looked for in the skipped list, by their first
 * field. Calculate takes the day as an argument and the tests share no changing state, so their
 * order doesn't matter.
 */
#include "Balances.h"
#include "LedgerFixtures.h"

#include <QTest>

using namespace LedgerFixtures;

namespace {

// Passed to Calculate as today, so the expected sums don't depend on the day the tests run. Dates
// in the tables are chosen around it: 03/20 is still to come, 04/05 lies in the next month.
const CalendarDate TenthOfMarch{2024, 3, 10};

// A row that both totals count on TenthOfMarch.
RecordPtr countedInBoth(std::string_view name, std::string_view cost)
{
    // The renewal on 03/20 falls in the rest of March, and with a monthly cycle that doesn't
    // expire the next one, 04/20, falls in April. A cost of $2.00 therefore adds $2.00 to both
    // totals, which lets the tests below expect the same figure twice.
    return subscription(name, cost, "Monthly", "02/20/2024", "03/20/2024", "No");
}

// Sees the dollar part of a sum alone; an amount under another sign would go unnoticed here, so
// the currency tests compare the whole text instead.
double dollars(const Balances::Sums& sums)
{
    return Balances::AmountIn(sums, "$");
}

}  // namespace

class TestBalances : public QObject {
    Q_OBJECT
private slots:
    void rowContribution_data();
    void rowContribution();
    void costReadAsWritten_data();
    void costReadAsWritten();
    void unreadableRowSkippedAndNamed_data();
    void unreadableRowSkippedAndNamed();
    void costsBeyondTheLargestStayOut_data();
    void costsBeyondTheLargestStayOut();
    void centsAddUp();
    void emptyList();
    void currenciesKeptApart_data();
    void currenciesKeptApart();
};

void TestBalances::rowContribution_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("cycle");
    QTest::addColumn<QString>("renewal");
    QTest::addColumn<QString>("expires");
    QTest::addColumn<int>("stillDue");  // payments counted, of $10.00 each
    // Counts payments dated within the following calendar month, whereas stillDue runs from today,
    // included, to the last day of the current month.
    QTest::addColumn<int>("dueNext");

    // These rows walk the renewal date across the borders of both ranges: 03/09 is past, 03/10 and
    // 03/31 still count for March, 04/01 and 04/30 count for April, 05/01 for neither. Expires
    // "Yes" stops the repetition, so 03/20 then gives 1 and 0 instead of 1 and 1.
    const QDate march10(2024, 3, 10);
    QTest::newRow("later this month, renews") << march10 << "Monthly" << "03/20/2024" << "No" << 1 << 1;
    QTest::newRow("later this month, expires") << march10 << "Monthly" << "03/20/2024" << "Yes" << 1 << 0;
    QTest::newRow("last of month, expires") << march10 << "Monthly" << "03/31/2024" << "Yes" << 1 << 0;
    QTest::newRow("today, renews") << march10 << "Monthly" << "03/10/2024" << "No" << 1 << 1;
    QTest::newRow("today, paid by hand") << march10 << "Monthly" << "03/10/2024" << "Yes" << 1 << 0;
    QTest::newRow("yesterday, paid by hand") << march10 << "Monthly" << "03/09/2024" << "Yes" << 0 << 0;
    QTest::newRow("first of next month, renews") << march10 << "Monthly" << "04/01/2024" << "No" << 0 << 1;
    QTest::newRow("first of next month, paid by hand") << march10 << "Monthly" << "04/01/2024" << "Yes" << 0 << 1;
    QTest::newRow("mid next month, expires") << march10 << "Monthly" << "04/15/2024" << "Yes" << 0 << 1;
    QTest::newRow("last of next month, renews") << march10 << "Monthly" << "04/30/2024" << "No" << 0 << 1;
    QTest::newRow("month after next") << march10 << "Monthly" << "05/01/2024" << "No" << 0 << 0;
    // An unchosen expiry is expected to act like "Yes": the renewal date itself counts, but
    // nothing is projected from it into the next month.
    QTest::newRow("expires unchosen, this month") << march10 << "Monthly" << "03/20/2024" << "-Choose-" << 1 << 0;
    QTest::newRow("expires unchosen, next month") << march10 << "Monthly" << "04/15/2024" << "-Choose-" << 0 << 1;
    // Without a known cycle there is no step to the next payment, so only the written date counts,
    // even though the row renews.
    QTest::newRow("cycle unchosen, renews") << march10 << "-Choose-" << "03/20/2024" << "No" << 1 << 0;

    // Other cycles pay as often as they fall in the month.
    QTest::newRow("weekly") << march10 << "Weekly" << "03/12/2024" << "No" << 3 << 5;
    // From 03/10, today included, the payments are 03/10, 17, 24 and 31, then 04/07, 14, 21 and
    // 28. Starting on 03/12 instead gives 03/12, 19 and 26, then five in April: 2, 9, 16, 23 and
    // 30.
    QTest::newRow("weekly from today") << march10 << "Weekly" << "03/10/2024" << "No" << 4 << 4;
    QTest::newRow("every 2 weeks") << march10 << "Every 2 Weeks" << "03/11/2024" << "No" << 2 << 2;
    QTest::newRow("weekly, words spaced as typed") << march10 << " weekly " << "03/12/2024" << " No" << 3 << 5;
    // Expires "Yes" outweighs the weekly cycle: 03/12 counts, 03/19 and later dates don't.
    QTest::newRow("weekly by hand counts once") << march10 << "Weekly" << "03/12/2024" << "Yes" << 1 << 0;
    QTest::newRow("annually this month") << march10 << "Annually" << "03/20/2024" << "No" << 1 << 0;
    QTest::newRow("annually next month") << march10 << "Annually" << "04/20/2024" << "No" << 0 << 1;
    QTest::newRow("quarterly this month") << march10 << "Quarterly" << "03/31/2024" << "No" << 1 << 0;
    QTest::newRow("every 6 months next month") << march10 << "Every 6 Months" << "04/30/2024" << "No" << 0 << 1;

    // In December the next month belongs to the next year. 01/10/2025 must count as next month
    // while 01/10/2024 must not, so comparing month numbers alone would fail here. The weekly row
    // pays on 12/16, 23 and 30, then on 01/06, 13, 20 and 27.
    const QDate december15(2024, 12, 15);
    QTest::newRow("December, later this month") << december15 << "Monthly" << "12/20/2024" << "No" << 1 << 1;
    QTest::newRow("December, January renews") << december15 << "Monthly" << "01/10/2025" << "No" << 0 << 1;
    QTest::newRow("December, January expires") << december15 << "Monthly" << "01/10/2025" << "Yes" << 0 << 1;
    QTest::newRow("December, January of this year") << december15 << "Monthly" << "01/10/2024" << "Yes" << 0 << 0;
    QTest::newRow("December, February") << december15 << "Monthly" << "02/01/2025" << "No" << 0 << 0;
    QTest::newRow("December, weekly over the year turn") << december15 << "Weekly" << "12/16/2024" << "No" << 3 << 4;

    // Today is the last day of its month, so just that day's payment is still due. Weekly steps
    // reach 02/07, 14, 21 and 28. The monthly row has no 31st to land on in February, yet its
    // payment must stay in that month and not slip into March.
    const QDate january31(2028, 1, 31);
    QTest::newRow("last of January, weekly into leap February") << january31 << "Weekly" << "01/31/2028" << "No" << 1 << 4;
    QTest::newRow("last of January, monthly 31st in February") << january31 << "Monthly" << "01/31/2028" << "No" << 1 << 1;
}

void TestBalances::rowContribution()
{
    QFETCH(QDate, today);
    QFETCH(QString, cycle);
    QFETCH(QString, renewal);
    QFETCH(QString, expires);
    QFETCH(int, stillDue);
    QFETCH(int, dueNext);

    // The last payment is left empty here; the check on skipped at the end shows that this alone
    // doesn't make a row unreadable.
    const RecordList rows{subscription("Row", "$10.00", cycle.toStdString(), "", renewal.toStdString(),
                                       expires.toStdString())};
    const Balances totals = Balances::Calculate(rows, day(today));

    // At $10.00 a payment, the sum gives the number of payments: 3 weekly payments must total
    // 30.0. Where 0 is expected, QCOMPARE's tolerance for doubles is relative and leaves no room,
    // so any stray amount fails.
    QCOMPARE(dollars(totals.stillDue), stillDue * 10.0);
    QCOMPARE(dollars(totals.dueNext), dueNext * 10.0);
    QVERIFY(totals.skipped.empty());
}

void TestBalances::costReadAsWritten_data()
{
    QTest::addColumn<QString>("cost");
    // The text expected for both totals: sign first, two decimals and no grouping, so "1,249.99"
    // comes back as "$1249.99".
    QTest::addColumn<QString>("total");
    QTest::newRow("dollar sign") << "$10.00" << "$10.00";
    QTest::newRow("no sign keeps its first digit") << "25.00" << "$25.00";
    QTest::newRow("euro sign") << "€5.00" << "€5.00";
    QTest::newRow("pound sign") << "£3.50" << "£3.50";
    QTest::newRow("yen sign") << "¥12.50" << "¥12.50";
    QTest::newRow("rupee sign") << "₹3.00" << "₹3.00";
    QTest::newRow("blanks around") << " $9.99 " << "$9.99";
    QTest::newRow("zero") << "$0" << "$0.00";
    QTest::newRow("grouped") << "$1,249.99" << "$1249.99";
    QTest::newRow("grouped without sign") << "1,249.99" << "$1249.99";
    QTest::newRow("grouped twice, euro sign") << "€1,234,567.50" << "€1234567.50";
    // A comma followed by two digits is a decimal comma, one followed by three digits groups
    // thousands: "€9,99" is 9.99, while "1,249.99" is 1249.99. With a single digit after it, as in
    // "$12,3", the cost is refused in the next table.
    QTest::newRow("decimal comma") << "€9,99" << "€9.99";
    QTest::newRow("negative") << "$-5.00" << "$-5.00";
    QTest::newRow("negative before the sign, a credit") << "-$5.00" << "$-5.00";
    // The upper limit, 10^12, is itself accepted; the next table refuses the same amount plus one
    // cent.
    QTest::newRow("largest") << "$1,000,000,000,000" << "$1000000000000.00";
}

void TestBalances::costReadAsWritten()
{
    QFETCH(QString, cost);
    QFETCH(QString, total);
    const Balances totals = Balances::Calculate({countedInBoth("Row", cost.toStdString())}, TenthOfMarch);
    QCOMPARE(QString::fromStdString(Balances::Text(totals.stillDue)), total);
    QCOMPARE(QString::fromStdString(Balances::Text(totals.dueNext)), total);
    QVERIFY(totals.skipped.empty());
}

void TestBalances::unreadableRowSkippedAndNamed_data()
{
    QTest::addColumn<QString>("renewal");
    QTest::addColumn<QString>("cost");
    QTest::addColumn<bool>("named");  // an empty field is only left out, not reported
    QTest::newRow("date with dashes") << "2024-03-10" << "$10.00" << true;
    QTest::newRow("date without year") << "03/20" << "$10.00" << true;
    QTest::newRow("day the month lacks") << "02/30/2024" << "$10.00" << true;
    QTest::newRow("a fourth part") << "03/20/2024/x" << "$10.00" << true;
    QTest::newRow("month 13") << "13/01/2024" << "$10.00" << true;
    QTest::newRow("empty date") << "" << "$10.00" << false;
    QTest::newRow("cost in words") << "03/20/2024" << "ten" << true;
    QTest::newRow("sign only") << "03/20/2024" << "$" << true;
    QTest::newRow("empty cost") << "03/20/2024" << "" << false;
    QTest::newRow("letters after the number") << "03/20/2024" << "$12abc" << true;
    // In UTF-8 this sign shares its first byte with the yen and pound signs and differs in the
    // second, so a match on the first byte alone would wrongly take it for a currency.
    QTest::newRow("sign beside the yen is no currency") << "03/20/2024" << "¦12.50" << true;
    QTest::newRow("decimal comma with one decimal") << "03/20/2024" << "$12,3" << true;
    QTest::newRow("decimal comma after grouping") << "03/20/2024" << "$1.234,56" << true;
    QTest::newRow("groups not in threes") << "03/20/2024" << "1,2,3" << true;
    QTest::newRow("exponent") << "03/20/2024" << "$1e3" << true;
    // Doubles near 10^12 lie about 0.0001 apart, so a cent above the limit can still be told from
    // the limit itself.
    QTest::newRow("a cent beyond the largest") << "03/20/2024" << "$1,000,000,000,000.01" << true;
    QTest::newRow("year 10000") << "03/20/10000" << "$10.00" << true;
}

void TestBalances::unreadableRowSkippedAndNamed()
{
    QFETCH(QString, renewal);
    QFETCH(QString, cost);
    QFETCH(bool, named);
    // The broken row stands between two good ones, so stopping at it would lose "Last" and give
    // 1.0 instead of 3.0, and a leftover amount from it would push the sums above 3.0.
    const RecordList rows{
        countedInBoth("First", "$1.00"),
        subscription("Broken", cost.toStdString(), "Monthly", "", renewal.toStdString(), "No"),
        countedInBoth("Last", "$2.00"),
    };
    const Balances totals = Balances::Calculate(rows, TenthOfMarch);
    QCOMPARE(dollars(totals.stillDue), 3.0);
    QCOMPARE(dollars(totals.dueNext), 3.0);
    QCOMPARE(names(totals.skipped), named ? QStringList{"Broken"} : QStringList{});
}

void TestBalances::costsBeyondTheLargestStayOut_data()
{
    QTest::addColumn<QString>("cost");
    // Each amount alone fits a double, but 2 x 10^308 is past its largest value of about 1.8 x
    // 10^308, so adding both rows would make the total infinite.
    QTest::newRow("10^308 in digits") << "$1" + QString(308, '0');  // two of them overflow a double
    QTest::newRow("beyond any double") << "$" + QString(400, '9');
    QTest::newRow("10^308 as exponent") << "1e308";
}

void TestBalances::costsBeyondTheLargestStayOut()
{
    QFETCH(QString, cost);
    // The ordinary row sits between the huge ones, so the 2.50 has to survive what comes before
    // and after it. The skipped names are then expected in list order.
    const RecordList rows{
        countedInBoth("First huge", cost.toStdString()),
        countedInBoth("Ordinary", "$2.50"),
        countedInBoth("Second huge", cost.toStdString()),
    };
    const Balances totals = Balances::Calculate(rows, TenthOfMarch);
    QCOMPARE(dollars(totals.stillDue), 2.5);
    QCOMPARE(dollars(totals.dueNext), 2.5);
    QCOMPARE(names(totals.skipped), (QStringList{"First huge", "Second huge"}));
}

void TestBalances::centsAddUp()
{
    // As doubles, 0.10 + 0.20 gives 0.30000000000000004. Comparing the text checks that the total
    // is shown to the cent, whatever the sum carries inside.
    const Balances totals =
        Balances::Calculate({countedInBoth("Ten", "$0.10"), countedInBoth("Twenty", "$0.20")}, TenthOfMarch);
    QCOMPARE(QString::fromStdString(Balances::Text(totals.stillDue)), QString("$0.30"));
    QCOMPARE(QString::fromStdString(Balances::Text(totals.dueNext)), QString("$0.30"));
}

void TestBalances::emptyList()
{
    // With no row to supply a currency sign, both texts fall back to dollars instead of being
    // empty.
    const Balances totals = Balances::Calculate({}, TenthOfMarch);
    QCOMPARE(QString::fromStdString(Balances::Text(totals.stillDue)), QString("$0.00"));
    QCOMPARE(QString::fromStdString(Balances::Text(totals.dueNext)), QString("$0.00"));
    QVERIFY(totals.skipped.empty());
}

void TestBalances::currenciesKeptApart_data()
{
    // Three rows: this month, this month, next month; each row's cost in order.
    QTest::addColumn<QStringList>("costs");
    QTest::addColumn<QString>("stillDue");
    QTest::addColumn<QString>("dueNext");
    // True when the list as a whole holds more than one sign, even if one total has a single one:
    // "£7.00" alone for next month still belongs to a mixed list.
    QTest::addColumn<bool>("mixed");
    QTest::newRow("one sign, not dollars") << QStringList{"€10.00", "€12.00", "€3.00"} << "€22.00" << "€3.00" << false;
    QTest::newRow("no sign is dollars") << QStringList{"10.00", "$12.00", "3.00"} << "$22.00" << "$3.00" << false;
    QTest::newRow("three signs, as they first appear")
        << QStringList{"$5.00", "€10.00", "£7.00"} << "$5.00 + €10.00" << "£7.00" << true;
    QTest::newRow("a sign first met in the other total comes first")
        << QStringList{"€10.00", "$5.00", "€7.00"} << "€10.00 + $5.00" << "€7.00" << true;
    // The third row has an empty cost, so nothing counts for next month. Its zero takes the sign
    // found in the list, "£0.00", and not the dollar sign that an empty list gets.
    QTest::newRow("nothing due next month shows the list's first sign")
        << QStringList{"£10.00", "£5.00", ""} << "£15.00" << "£0.00" << false;
}

void TestBalances::currenciesKeptApart()
{
    QFETCH(QStringList, costs);
    QFETCH(QString, stillDue);
    QFETCH(QString, dueNext);
    QFETCH(bool, mixed);
    // The annual cycle keeps each row in one total: A and B fall on 03/20 and 03/25 and their next
    // payments are a year off, C falls on 04/05. So costs[0] and costs[1] make up stillDue and
    // costs[2] makes up dueNext.
    const RecordList rows{
        subscription("A", costs[0].toStdString(), "Annually", "", "03/20/2024", "No"),
        subscription("B", costs[1].toStdString(), "Annually", "", "03/25/2024", "No"),
        subscription("C", costs[2].toStdString(), "Annually", "", "04/05/2024", "No"),
    };
    const Balances totals = Balances::Calculate(rows, TenthOfMarch);
    QCOMPARE(QString::fromStdString(Balances::Text(totals.stillDue)), stillDue);
    QCOMPARE(QString::fromStdString(Balances::Text(totals.dueNext)), dueNext);
    QCOMPARE(totals.MixesCurrencies(), mixed);
}

// Supplies a main() without an application object, which these tests don't need. The .moc include
// after it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestBalances)
#include "tst_Balances.moc"
