/*
 * Checks the yearly, monthly, grouped, ranked and forecast money figures that
 * SpendingFigures::Calculate draws from a list of subscriptions. Each test builds its records in
 * memory, parses them from tab-separated lines or reads the example file, then passes them to
 * Calculate with the same fixed day. Results are compared as whole cents or as short texts, which
 * lets one comparison cover names, amounts and order together. The expected numbers depend on that
 * day, since it decides which payments fall in the past or coming twelve months.
 */
#include "DataFileReader.h"
#include "Fields.h"
#include "FixedClock.h"
#include "LedgerFixtures.h"
#include "RollForward.h"
#include "SpendingFigures.h"

#include <QFile>
#include <QTest>

#include <cmath>

using namespace LedgerFixtures;

namespace {

// Moving this day changes most expected figures: the past twelve months run from 12/14/2025 to it,
// and the coming ones from it to the end of November 2027.
const CalendarDate Today{2026, 12, 13};

// The fixture gets no type or gateway here, so both are set on the record afterwards. Dates are
// written MM/DD/YYYY.
RecordPtr row(std::string_view name, std::string_view type, std::string_view gateway, std::string_view cost,
              std::string_view cycle, std::string_view renewal, std::string_view expires)
{
    RecordPtr record = subscription(name, cost, cycle, "", renewal, expires);
    record->setField(Field::Type, type);
    record->setField(Field::PaymentGateway, gateway);
    return record;
}

// Money compared to the cent, as the window shows it.
long long cents(double amount)
{
    // Rounding to the nearest cent absorbs binary fractions and uneven divisions: 3648.37 / 12 =
    // 304.0308... becomes 30403.
    return std::llround(amount * 100);
}

// Keeps the order of the groups, so comparing the lists also checks the sorting. The share is
// already a percentage, 50.00 for a half.
QStringList groupTexts(const std::vector<SpendingFigures::Group>& groups)
{
    QStringList texts;
    for (const SpendingFigures::Group& group : groups)
        texts.append(QStringLiteral("%1 %2 %3%")
                         .arg(QString::fromStdString(group.name))
                         .arg(group.yearlyCost, 0, 'f', 2)
                         .arg(group.share, 0, 'f', 2));
    return texts;
}

// Name and yearly cost in ranking order. Both amounts and shares are cut to two decimals only
// here, in the text; the figures themselves stay unrounded doubles.
QStringList subscriptionTexts(const std::vector<SpendingFigures::Subscription>& subscriptions)
{
    QStringList texts;
    for (const SpendingFigures::Subscription& subscription : subscriptions)
        texts.append(QStringLiteral("%1 %2").arg(text(subscription.record->field(Field::Name)))
                         .arg(subscription.yearlyCost, 0, 'f', 2));
    return texts;
}

}  // namespace

// The headline figures, the breakdowns and the ranking, on small lists worked out by hand and
// on the example file.
class TestSpendingFigures : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls a slot ending in _data first, to fill a table, then runs the slot of the same
    // name once for each row. Renaming one of the pair means renaming the other.
    void monthlyEquivalentOfEachCycle_data();
    void monthlyEquivalentOfEachCycle();
    void countsRenewingByHandAndLeftOut();
    void breakdownGroupsWithShares();
    void handPaidYearlyCostIsItsPaymentInTheTwelveMonths_data();
    void handPaidYearlyCostIsItsPaymentInTheTwelveMonths();
    void subscriptionsMostExpensiveFirst();
    void paidInTheLastTwelveMonths_data();
    void paidInTheLastTwelveMonths();
    void emptyList();
    void exampleFile();
};

void TestSpendingFigures::monthlyEquivalentOfEachCycle_data()
{
    // Column names and types must match the QFETCH calls in the test, or the fetch fails at run
    // time.
    QTest::addColumn<QString>("cycle");
    QTest::addColumn<QString>("expires");
    QTest::addColumn<double>("monthly");  // of a $12.00 payment
    QTest::addColumn<double>("yearly");

    // 12.00 x 52 = 624.00 a year, and a twelfth of that is 52.00 a month. Monthly figures are a
    // year divided by twelve, not the payments of one calendar month.
    QTest::newRow("weekly: 52 a year") << "Weekly" << "No" << 52.0 << 624.0;
    QTest::newRow("every 2 weeks: 26 a year") << "Every 2 Weeks" << "No" << 26.0 << 312.0;
    QTest::newRow("monthly") << "Monthly" << "No" << 12.0 << 144.0;
    QTest::newRow("quarterly") << "Quarterly" << "No" << 4.0 << 48.0;
    QTest::newRow("every 6 months") << "Every 6 Months" << "No" << 2.0 << 24.0;
    QTest::newRow("annually") << "Annually" << "No" << 1.0 << 12.0;
    QTest::newRow("words in any case") << "ANNUALLY" << "no" << 1.0 << 12.0;
    // A year counts as 52 weeks, that is 364 days, so cycles in days and weeks agree: 364 / 28 =
    // 13 payments for the cycle below.
    QTest::newRow("daily: 364 a year") << "Daily" << "No" << 364.0 << 4368.0;
    QTest::newRow("every 28 days: 13 a year") << "Every 28 Days" << "No" << 13.0 << 156.0;
    QTest::newRow("every 2 months: 6 a year") << "Every 2 Months" << "No" << 6.0 << 72.0;
    // Lower case and the doubled space are deliberate: the cycle must be understood all the same.
    // Half a payment a year gives 6.00, or 0.50 a month.
    QTest::newRow("every 2 years: half a year") << "every 2  years" << "No" << 0.5 << 6.0;
    QTest::newRow("paid by hand: not in the headline") << "Monthly" << "Yes" << 0.0 << 0.0;
    // Only a clear "No" puts a row in the headline; an unchosen value is treated like "Yes".
    QTest::newRow("expires unchosen: not in the headline") << "Monthly" << "-Choose-" << 0.0 << 0.0;
    // Without a cycle there is no yearly count to multiply by, so the row falls among those paid
    // by hand although it says "No".
    QTest::newRow("no cycle: not in the headline") << "-Choose-" << "No" << 0.0 << 0.0;
}

void TestSpendingFigures::monthlyEquivalentOfEachCycle()
{
    QFETCH(QString, cycle);
    QFETCH(QString, expires);
    QFETCH(double, monthly);
    QFETCH(double, yearly);
    const SpendingFigures figures = SpendingFigures::Calculate(
        {row("Row", "Bill", "Card", "$12.00", cycle.toStdString(), "12/20/2026", expires.toStdString())}, Today);
    QCOMPARE(cents(figures.monthly), cents(monthly));
    QCOMPARE(cents(figures.yearly), cents(yearly));
    // The single row must land in exactly one of the two counts, and a yearly figure above zero
    // tells which.
    QCOMPARE(figures.renewing, std::size_t(yearly > 0 ? 1 : 0));
    QCOMPARE(figures.paidByHand, std::size_t(yearly > 0 ? 0 : 1));
}

void TestSpendingFigures::countsRenewingByHandAndLeftOut()
{
    // The first six rows renew by themselves, the next two count as paid by hand, and the last two
    // each have one field that can't be read, the cost or the renewal date.
    const SpendingFigures figures = SpendingFigures::Calculate(
        {
            row("Weekly", "Bill", "Card", "$10.00", "Weekly", "12/16/2026", "No"),            // 520 a year
            row("Fortnightly", "Bill", "Card", "$10.00", "Every 2 Weeks", "12/16/2026", "No"),  // 260
            row("Monthly", "Bill", "Card", "$10.00", "Monthly", "12/20/2026", "No"),          // 120
            row("Quarterly", "Bill", "Card", "$30.00", "Quarterly", "01/05/2027", "No"),      // 120
            row("Half-yearly", "Bill", "Card", "$60.00", "Every 6 Months", "05/01/2027", "No"),  // 120
            row("Yearly", "Bill", "Card", "$120.00", "Annually", "10/01/2027", "No"),         // 120
            row("By hand", "Bill", "Card", "$50.00", "Monthly", "12/28/2026", "Yes"),
            row("No cycle", "Bill", "Card", "$20.00", "-Choose-", "01/10/2027", "No"),
            row("Cost in words", "Bill", "Card", "ten dollars", "Monthly", "12/20/2026", "No"),
            row("Renewal in words", "Bill", "Card", "$5.00", "Monthly", "soon", "Yes"),
        },
        Today);
    // 520 + 260 + 4 x 120 = 1260.00 a year, hence 105.00 a month. The 50.00 and 20.00 payments add
    // nothing.
    QCOMPARE(cents(figures.yearly), 126000);
    QCOMPARE(cents(figures.monthly), 10500);
    QCOMPARE(figures.renewing, std::size_t(6));
    // "By hand" and "No cycle".
    QCOMPARE(figures.paidByHand, std::size_t(2));
    QCOMPARE(names(figures.unreadable), (QStringList{"Cost in words", "Renewal in words"}));
    // 6 renewing + 2 by hand; unreadable rows are listed apart and never ranked.
    QCOMPARE(figures.subscriptions.size(), std::size_t(8));
}

void TestSpendingFigures::breakdownGroupsWithShares()
{
    // Names differing only in case or outer spaces must share a group, and an empty or unchosen
    // name goes to "Other". Row D is monthly but paid by hand, so only its one known payment of
    // 150.00 counts, not twelve.
    const SpendingFigures figures = SpendingFigures::Calculate(
        {
            row("A", "Streaming", "PayPal", "$10.00", "Monthly", "12/20/2026", "No"),   // 120
            row("B", "streaming", "Paypal", "$30.00", "Annually", "02/01/2027", "No"),  // 30
            row("C", "", "", "$25.00", "Quarterly", "01/20/2027", "No"),                 // 100
            row("D", "-Choose-", "Card", "$150.00", "Monthly", "12/28/2026", "Yes"),     // 150 once
            row("E", "Bill", " Card ", "$100.00", "Annually", "06/01/2027", "No"),       // 100
        },
        Today);
    // 500 in all.
    QCOMPARE(groupTexts(figures.byType),
             (QStringList{"Other 250.00 50.00%", "Streaming 150.00 30.00%", "Bill 100.00 20.00%"}));
    // Card is D's 150 + E's 100, PayPal is A's 120 + B's 30, and C alone has no gateway. The
    // merged group shows the spelling of row A.
    QCOMPARE(groupTexts(figures.byGateway),
             (QStringList{"Card 250.00 50.00%", "PayPal 150.00 30.00%", "Other 100.00 20.00%"}));
}

void TestSpendingFigures::handPaidYearlyCostIsItsPaymentInTheTwelveMonths_data()
{
    QTest::addColumn<QString>("cycle");
    QTest::addColumn<QString>("renewal");
    QTest::addColumn<QString>("expires");
    QTest::addColumn<double>("yearlyCost");  // of a $84.20 payment

    // One payment, not twelve: for a hand-paid row only the payment at its renewal date is
    // counted, whatever the cycle.
    QTest::newRow("by hand, this month") << "Monthly" << "12/28/2026" << "Yes" << 84.20;
    // The coming twelve months start today, as "Still due this month" does.
    QTest::newRow("by hand, overdue this month") << "Monthly" << "12/01/2026" << "Yes" << 0.0;
    // The first day is included.
    QTest::newRow("by hand, today") << "Monthly" << "12/13/2026" << "Yes" << 84.20;
    // The twelfth month counts to its last day, though 11/30/2027 is less than a year from today.
    // The next row but one, a day later, is already outside.
    QTest::newRow("by hand, the twelfth month") << "Weekly" << "11/30/2027" << "Yes" << 84.20;
    QTest::newRow("by hand, overdue from last month") << "Monthly" << "11/28/2026" << "Yes" << 0.0;
    QTest::newRow("by hand, after the twelve months") << "Annually" << "12/01/2027" << "Yes" << 0.0;
    // Only three payments, September to November 2027, would fall in the window, yet the yearly
    // cost is the full 12 x 84.20 = 1010.40.
    QTest::newRow("renewing, a year of payments however far ahead it starts")
        << "Monthly" << "09/15/2027" << "No" << 12 * 84.20;
}

void TestSpendingFigures::handPaidYearlyCostIsItsPaymentInTheTwelveMonths()
{
    QFETCH(QString, cycle);
    QFETCH(QString, renewal);
    QFETCH(QString, expires);
    QFETCH(double, yearlyCost);
    const SpendingFigures figures = SpendingFigures::Calculate(
        {row("Electricity", "Bill", "Bank", "$84.20", cycle.toStdString(), renewal.toStdString(),
             expires.toStdString())},
        Today);
    // A row costing 0.00 still has to be listed. A failed QCOMPARE leaves the test, so front()
    // below is not reached on an empty list.
    QCOMPARE(figures.subscriptions.size(), std::size_t(1));
    QCOMPARE(cents(figures.subscriptions.front().yearlyCost), cents(yearlyCost));
    // With one row each breakdown has one group, which must exist even when its cost is zero.
    QCOMPARE(cents(figures.byType.front().yearlyCost), cents(yearlyCost));
    QCOMPARE(cents(figures.byGateway.front().yearlyCost), cents(yearlyCost));
}

void TestSpendingFigures::paidInTheLastTwelveMonths_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<long long>("cents");
    // Today is 12/13/2026: the twelve months start on 12/14/2025.
    const QString byHand = "Rent\tBill\t\t\t$55.00\tMonthly\t11/13/2026\t01/05/2027\tYes";
    // Nine tab-separated fields, the eighth being the next renewal and the ninth the answer on
    // expiry; rows below append price= and paid= entries after them.
    const QString renewing = "Music\tStreaming\t\t\t$10.00\tMonthly\t11/20/2026\t12/20/2026\tNo";
    // 12/13/2025 is a day too early and 12/20/2026 lies ahead, leaving 50.00 + 55.00 = 105.00.
    QTest::newRow("by hand: the payments marked inside the months")
        << QStringList{byHand + "\tpaid=12/13/2025 $50.00\tpaid=12/14/2025 $50.00\tpaid=12/13/2026 $55.00"
                                "\tpaid=12/20/2026 $55.00"}
        << "$" << 10500LL;
    QTest::newRow("by hand, none marked") << QStringList{byHand} << "$" << 0LL;
    // Counting back monthly from 12/20/2026 gives 11/20/2026 down to 12/20/2025: twelve payments
    // of 10.00.
    QTest::newRow("renewing: its schedule's payments before today") << QStringList{renewing} << "$" << 12000LL;
    // Six payments from December to May at 8.00 and six from June to November at 10.00: 48.00 +
    // 60.00 = 108.00.
    QTest::newRow("renewing with a price change inside the months")
        << QStringList{renewing + "\tprice=11/20/2025 $8.00\tprice=06/01/2026 $10.00"} << "$" << 10800LL;
    // Counting back from 12/13/2026 leaves 11/13/2026 down to 01/13/2026, eleven payments;
    // 12/13/2025 is one day outside.
    QTest::newRow("renewing today: that payment is still due")
        << QStringList{"Music\tStreaming\t\t\t$10.00\tMonthly\t11/13/2026\t12/13/2026\tNo"} << "$" << 11000LL;
    QTest::newRow("renewing: payments marked are not counted again")
        << QStringList{renewing + "\tpaid=11/20/2026 $10.00"} << "$" << 12000LL;
    const QStringList twoCurrencies{renewing, "Gym\tBill\t\t\t€30.00\tAnnually\t06/01/2026\t06/01/2027\tYes"
                                              "\tpaid=06/01/2026 €30.00"};
    QTest::newRow("several currencies: dollars") << twoCurrencies << "$" << 12000LL;
    // The gym is paid by hand, so its 30.00 comes from the paid entry; amounts are never converted
    // or added across currencies.
    QTest::newRow("several currencies: euros") << twoCurrencies << "€" << 3000LL;
    // The six payments made at the euro price drop out, leaving 6 x 10.00.
    QTest::newRow("a price in another currency is left out")
        << QStringList{renewing + "\tprice=11/20/2025 €8.00\tprice=06/01/2026 $10.00"} << "$" << 6000LL;
    // The marked payment is inside the months, but the renewal date can't be read, and that
    // excludes the whole row.
    QTest::newRow("an unreadable row is left out")
        << QStringList{"Rent\tBill\t\t\t$55.00\tMonthly\t\tsome day\tYes\tpaid=12/01/2026 $55.00"} << "$"
        << 0LL;
}

void TestSpendingFigures::paidInTheLastTwelveMonths()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, currency);
    QFETCH(long long, cents);
    RecordList records;
    for (const QString& line : lines)
        records.push_back(std::make_shared<SubscriptionRecord>(SubscriptionRecord::fromLine(line.toStdString())));
    const SpendingFigures figures = SpendingFigures::Calculate(records, Today, currency.toStdString());
    QCOMPARE(QString::fromStdString(figures.currency), currency);
    // The fetched variable hides the helper of the same name, hence the leading colons.
    QCOMPARE(::cents(figures.paidLastYear), cents);
}

void TestSpendingFigures::subscriptionsMostExpensiveFirst()
{
    // Ranking goes by yearly cost, not by the payment: 100.00 monthly ties with 1200.00 annually,
    // and 999.00 by hand in 2028 comes last with 0.00.
    const SpendingFigures figures = SpendingFigures::Calculate(
        {
            row("Cheap", "Bill", "Card", "$1.00", "Monthly", "12/20/2026", "No"),
            row("Dear", "Bill", "Card", "$100.00", "Monthly", "12/20/2026", "No"),
            row("Same as yearly", "Bill", "Card", "$1200.00", "Annually", "12/20/2026", "No"),
            row("Weekly", "Bill", "Card", "$10.00", "Weekly", "12/20/2026", "No"),
            row("Far off by hand", "Bill", "Card", "$999.00", "Monthly", "06/01/2028", "Yes"),
        },
        Today);
    QCOMPARE(subscriptionTexts(figures.subscriptions),
             (QStringList{"Dear 1200.00", "Same as yearly 1200.00", "Weekly 520.00", "Cheap 12.00",
                          "Far off by hand 0.00"}));
    QVERIFY(!figures.subscriptions.back().renewsByItself);
    QVERIFY(figures.subscriptions.front().renewsByItself);
}

void TestSpendingFigures::emptyList()
{
    const SpendingFigures figures = SpendingFigures::Calculate({}, Today);
    // Comparing with 0.0 also catches a not-a-number result, which a division by an empty total
    // would give.
    QCOMPARE(figures.monthly, 0.0);
    QCOMPARE(figures.yearly, 0.0);
    QCOMPARE(figures.renewing + figures.paidByHand, std::size_t(0));
    QVERIFY(figures.byType.empty() && figures.byGateway.empty() && figures.subscriptions.empty());
    QVERIFY(figures.forecast.Types().empty());
}

// examples/subs.msd on 13 December 2026, worked out by hand:
// renewing monthly 15.49 + 11.99 + 11.99 + 65.00 + 9.99 + 82.99 = 197.45; yearly 139.99 +
// 129.99 + 139.00 + 39.99 = 448.97; weekly 12.50 x 52 = 650; quarterly 45 x 4 = 180. A year:
// 197.45 x 12 + 448.97 + 650 + 180 = 3648.37, a month 304.03. Paid by hand: electricity 84.20
// (28 Dec), phone 35.00 (10 Dec, before today, so in no month), water 46.75 (9 Jan), car
// insurance 612.40 (1 Mar).
void TestSpendingFigures::exampleFile()
{
    QFile file(QStringLiteral(VANTRELL_EXAMPLE_FILE));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    RecordList records;
    DataFileReader reader(records, nullptr);
    reader.Feed({bytes.constData(), static_cast<std::size_t>(bytes.size())});
    reader.Finish();
    const FixedClock clock({Today, 10 * 3600});
    // Rows are rolled forward before they are measured, and both steps take their day from the
    // same clock.
    RollForward::UpdateAll(records, clock.today());

    const SpendingFigures figures = SpendingFigures::Calculate(records, clock.today());
    QCOMPARE(cents(figures.yearly), 364837);
    QCOMPARE(cents(figures.monthly), 30403);
    // Six monthly, four yearly, one weekly and one quarterly.
    QCOMPARE(figures.renewing, std::size_t(12));
    QCOMPARE(figures.paidByHand, std::size_t(4));
    QVERIFY(figures.unreadable.empty());

    // Every month: the six monthly ones (197.45), the gym 3, 4 or 5 times, the quarterly
    // insurance in January, April, July and October, and the yearly and hand-paid ones.
    const SpendingForecast& forecast = figures.forecast;
    // Index 0 is December 2026, counted from the 13th, and index 11 is November 2027. December:
    // 197.45 + 39.99 + 37.50 + 84.20 = 359.14.
    const QList<double> months{197.45 + 39.99 + 3 * 12.5 + 84.20,
                               197.45 + 139.00 + 4 * 12.5 + 45 + 46.75,
                               197.45 + 139.99 + 4 * 12.5,
                               197.45 + 5 * 12.5 + 612.40,
                               197.45 + 4 * 12.5 + 45,
                               197.45 + 4 * 12.5,
                               197.45 + 129.99 + 5 * 12.5,
                               197.45 + 4 * 12.5 + 45,
                               197.45 + 4 * 12.5,
                               197.45 + 5 * 12.5,
                               197.45 + 4 * 12.5 + 45,
                               197.45 + 4 * 12.5};
    double total = 0;
    for (int month = 0; month < SpendingForecast::Months; ++month) {
        double bars = 0;
        // The amounts by type must add up to the month's own total, so no payment is lost or
        // counted under two types.
        for (std::size_t type = 0; type < forecast.Types().size(); ++type)
            bars += forecast.Amount(month, type);
        QCOMPARE(cents(bars), cents(months[month]));
        QCOMPARE(cents(forecast.MonthTotal(month)), cents(months[month]));
        total += months[month];
    }
    // 25.00 less than the 4391.72 of yearly costs below: the forecast holds 50 real gym payments
    // of 12.50, while the yearly cost assumes 52.
    QCOMPARE(cents(forecast.Total()), 436672);
    // Guards the table above against a slip in the hand arithmetic.
    QCOMPARE(cents(total), 436672);
    // The same order as the breakdown by type below, dearest first.
    QCOMPARE(forecast.Types(), (std::vector<std::string>{"Bill", "Streaming", "Software Service", "Shopping",
                                                         "Application Service", "Updates Service"}));

    // Yearly costs, 4391.72 in all: the renewing 3648.37 and the hand-paid 743.35.
    QCOMPARE(groupTexts(figures.byType),
             (QStringList{"Bill 2353.35 53.59%", "Streaming 1465.63 33.37%", "Software Service 273.87 6.24%",
                          "Shopping 139.00 3.17%", "Application Service 119.88 2.73%",
                          "Updates Service 39.99 0.91%"}));
    // The same 4391.72 split another way, so these amounts add up to the same total as the types.
    QCOMPARE(groupTexts(figures.byGateway),
             (QStringList{"Google 1115.76 25.41%", "Credit Card 1067.27 24.30%", "Bank Account 910.95 20.74%",
                          "Debit Card 650.00 14.80%", "Paypal 323.86 7.37%", "Bank Transfer 180.00 4.10%",
                          "Apple 143.88 3.28%"}));
    // Half of the sixteen rows. Spotify and Adobe tie at 11.99 x 12 = 143.88 and Spotify stands
    // first, so ties are not settled by name.
    QCOMPARE(subscriptionTexts(figures.subscriptions).mid(0, 8),
             (QStringList{"YouTube TV 995.88", "Home Internet 780.00", "Gym Membership 650.00",
                          "Car Insurance 612.40", "Netflix 185.88", "Renters Insurance 180.00",
                          "Spotify Premium 143.88", "Adobe Lightroom 143.88"}));
}

QTEST_APPLESS_MAIN(TestSpendingFigures)
#include "tst_SpendingFigures.moc"
