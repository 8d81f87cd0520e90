/*
 * Checks on which days one subscription is paid and how a twelve-month forecast sums those
 * payments, against a fixed day so that no result depends on the clock. Test records go through
 * SpendingSubscription::Read, and the values it gives are either asked for their days in a window
 * or handed to a SpendingForecast. Qt Test calls a slot once per row of the slot of the same name
 * plus _data, or just once where there is none. A row's streamed values must therefore follow the
 * order of the addColumn calls, and each QFETCH name must match a column.
 */
#include "Fields.h"
#include "LedgerFixtures.h"
#include "SpendingForecast.h"
#include "SpendingSubscription.h"

#include <QTest>

using namespace LedgerFixtures;

namespace {

// Taken as the current day, so a forecast built from it runs from 12/13/2026 to 11/30/2027. The
// step to its second month is also a change of year. The expected counts and sums below depend on
// this date.
const QDate Today(2026, 12, 13);

// The Type is written in a second step, after the fixture has built the record, so it replaces
// whatever the fixture put there.
RecordPtr row(std::string_view type, std::string_view cost, std::string_view cycle, std::string_view lastPayment,
              std::string_view renewal, std::string_view expires)
{
    RecordPtr record = subscription("Row", cost, cycle, lastPayment, renewal, expires);
    record->setField(Field::Type, type);
    return record;
}

// For rows that must be readable. A helper that returns a value cannot leave the calling test as
// QVERIFY does, so qFatal ends the program before an empty optional is dereferenced. A row meant
// to be refused has to call SpendingSubscription::Read itself.
SpendingSubscription readable(const RecordPtr& record)
{
    const auto read = SpendingSubscription::Read(record);
    if (!read)
        qFatal("a test row cannot be read");
    return *read;
}

// Writes the days in the month/day/year form of the rows, leading zeros included, and keeps their
// order, so comparing the lists also checks that the days come in sequence.
QStringList dateTexts(const std::vector<CalendarDate>& days)
{
    QStringList texts;
    for (const CalendarDate& day : days)
        texts.append(toQDate(day).toString("MM/dd/yyyy"));
    return texts;
}

}  // namespace

// Which days a subscription is paid on, and how the twelve months of the forecast add them up.
class TestSpendingForecast : public QObject {
    Q_OBJECT
private slots:
    void paymentDays_data();
    void paymentDays();
    void paymentsPerMonth_data();
    void paymentsPerMonth();
    void monthsStartWithTodaysAndTurnTheYear();
    void barsAddUpByTypeMostExpensiveFirst();
    void readingLeavesOutWhatItCannotPlace_data();
    void readingLeavesOutWhatItCannotPlace();
};

// Both ends of the window count: the first row's window closes on 05/31/2027 and a payment on that
// very day is expected.
void TestSpendingForecast::paymentDays_data()
{
    QTest::addColumn<QString>("cycle");
    QTest::addColumn<QString>("expires");
    QTest::addColumn<QString>("lastPayment");
    QTest::addColumn<QString>("renewal");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QStringList>("days");

    const QDate january(2027, 1, 1), may(2027, 5, 31);
    // The payment day stays 31 and is cut to each month's length afresh. It is not carried over
    // from the cut day, so 02/28 is followed by 03/31, not 03/28.
    QTest::newRow("the 31st falls on short months' last day")
        << "Monthly" << "No" << "12/31/2026" << "01/31/2027" << january << may
        << QStringList{"01/31/2027", "02/28/2027", "03/31/2027", "04/30/2027", "05/31/2027"};
    // The renewal alone would suggest the 28th. The last payment, 01/31, supplies the day instead.
    QTest::newRow("the last payment's later day comes back")
        << "Monthly" << "No" << "01/31/2027" << "02/28/2027" << QDate(2027, 2, 1) << QDate(2027, 4, 30)
        << QStringList{"02/28/2027", "03/31/2027", "04/30/2027"};
    // A renewal on the last day of February does not mean "every month's end": the last payment
    // was on the 30th, so March gives 03/30 and not 03/31.
    QTest::newRow("a leap February's end rolls on to the last payment's day")
        << "Monthly" << "No" << "01/30/2028" << "02/29/2028" << QDate(2028, 2, 1) << QDate(2028, 3, 31)
        << QStringList{"02/29/2028", "03/30/2028"};
    QTest::newRow("quarterly on the 30th")
        << "Quarterly" << "No" << "08/30/2026" << "11/30/2026" << QDate(2026, 11, 1) << QDate(2027, 10, 31)
        << QStringList{"11/30/2026", "02/28/2027", "05/30/2027", "08/30/2027"};
    QTest::newRow("every 6 months across the year turn")
        << "Every 6 Months" << "no" << "06/15/2026" << "12/15/2026" << QDate(2026, 12, 1) << QDate(2027, 11, 30)
        << QStringList{"12/15/2026", "06/15/2027"};
    // The same rule over years: 02/28 in 2025, 2026 and 2027, then 02/29 again in the leap year
    // 2028.
    QTest::newRow("yearly from 29 February")
        << "Annually" << "No" << "02/29/2024" << "02/28/2025" << QDate(2025, 1, 1) << QDate(2028, 12, 31)
        << QStringList{"02/28/2025", "02/28/2026", "02/28/2027", "02/29/2028"};
    QTest::newRow("every 2 weeks across the year turn")
        << "Every 2 Weeks" << "No" << "12/10/2026" << "12/24/2026" << QDate(2026, 12, 1) << QDate(2027, 1, 31)
        << QStringList{"12/24/2026", "01/07/2027", "01/21/2027"};
    // The 7-day steps run on from the renewal until they reach the window: 11/25 is outside, 12/02
    // is the first day in. Counting from the window's own start would wrongly give 12/01, 12/08
    // and so on.
    QTest::newRow("weekly from before the window steps into it")
        << "Weekly" << "No" << "11/18/2026" << "11/25/2026" << QDate(2026, 12, 1) << QDate(2026, 12, 31)
        << QStringList{"12/02/2026", "12/09/2026", "12/16/2026", "12/23/2026", "12/30/2026"};
    QTest::newRow("monthly from before the window steps into it")
        << "Monthly" << "No" << "09/15/2026" << "10/15/2026" << QDate(2026, 12, 1) << QDate(2027, 1, 31)
        << QStringList{"12/15/2026", "01/15/2027"};
    QTest::newRow("a payment on the first day, today, is in")
        << "Monthly" << "No" << "11/13/2026" << "12/13/2026" << Today << QDate(2027, 2, 28)
        << QStringList{"12/13/2026", "01/13/2027", "02/13/2027"};
    // With no last payment the renewal supplies the day of the month, and nothing is filled in
    // before it: 12/10/2026, 01/10/2027 and 02/10/2027 lie in the window but are not expected.
    QTest::newRow("a renewal ahead starts the payments")
        << "Monthly" << "No" << "" << "03/10/2027" << QDate(2026, 12, 1) << QDate(2027, 5, 31)
        << QStringList{"03/10/2027", "04/10/2027", "05/10/2027"};
    QTest::newRow("a renewal after the window") << "Monthly" << "No" << "" << "01/05/2028" << QDate(2026, 12, 1)
                                                << QDate(2027, 11, 30) << QStringList{};
    // "Yes" in the expires column means the cycle does not repeat the payment. A renewing
    // subscription with these dates would be paid twelve times in this window.
    QTest::newRow("paid by hand: once") << "Monthly" << "Yes" << "11/28/2026" << "12/28/2026" << QDate(2026, 12, 1)
                                        << QDate(2027, 11, 30) << QStringList{"12/28/2026"};
    QTest::newRow("paid by hand, passed this month: still once")
        << "Monthly" << "Yes" << "11/10/2026" << "12/10/2026" << QDate(2026, 12, 1) << QDate(2027, 11, 30)
        << QStringList{"12/10/2026"};
    // A passed renewal is not stepped forward when it is paid by hand. If it renewed, this weekly
    // one would next be paid on 12/07/2026.
    QTest::newRow("paid by hand, before the window") << "Weekly" << "Yes" << "" << "11/30/2026" << QDate(2026, 12, 1)
                                                     << QDate(2027, 11, 30) << QStringList{};
    // Repeating takes both a real cycle and a "No" for expires, which may be in small letters as
    // in the 6-month row. With either left at "-Choose-", the renewal date counts once.
    QTest::newRow("no cycle: once") << "-Choose-" << "No" << "" << "01/10/2027" << QDate(2026, 12, 1)
                                    << QDate(2027, 11, 30) << QStringList{"01/10/2027"};
    QTest::newRow("expires unchosen: once") << "Monthly" << "-Choose-" << "" << "01/10/2027" << QDate(2026, 12, 1)
                                            << QDate(2027, 11, 30) << QStringList{"01/10/2027"};
}

void TestSpendingForecast::paymentDays()
{
    QFETCH(QString, cycle);
    QFETCH(QString, expires);
    QFETCH(QString, lastPayment);
    QFETCH(QString, renewal);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(QStringList, days);
    // The columns come in another order than the parameters of row(), which takes expires last.
    // All of them are text, so a swap would still compile.
    const SpendingSubscription paid = readable(row("Bill", "$10.00", cycle.toStdString(), lastPayment.toStdString(),
                                                   renewal.toStdString(), expires.toStdString()));
    QCOMPARE(dateTexts(paid.PaymentsBetween(day(first), day(last))), days);
}

void TestSpendingForecast::paymentsPerMonth_data()
{
    QTest::addColumn<QString>("cycle");
    QTest::addColumn<QString>("renewal");
    QTest::addColumn<QString>("expires");
    QTest::addColumn<QList<int>>("payments");  // December 2026 to November 2027

    // December counts 12/16, 12/23 and 12/30. March 2027 has five Wednesdays, 03/03 to 03/31,
    // hence the 5 at index 3.
    QTest::newRow("weekly: 4 or 5 a month") << "Weekly" << "12/16/2026" << "No"
                                            << QList<int>{3, 4, 4, 5, 4, 4, 5, 4, 4, 5, 4, 4};
    // Steps of 14 days from 12/16/2026 land on 06/02, 06/16 and 06/30, so June is the month with
    // three.
    QTest::newRow("every 2 weeks: 2 or 3 a month") << "Every 2 Weeks" << "12/16/2026" << "No"
                                                   << QList<int>{2, 2, 2, 2, 2, 2, 3, 2, 2, 2, 2, 2};
    QTest::newRow("monthly on the 31st: every month") << "Monthly" << "12/31/2026" << "No"
                                                      << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    QTest::newRow("quarterly") << "Quarterly" << "01/05/2027" << "No"
                               << QList<int>{0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0};
    QTest::newRow("every 6 months") << "Every 6 Months" << "12/15/2026" << "No"
                                    << QList<int>{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0};
    QTest::newRow("annually") << "Annually" << "02/03/2027" << "No"
                              << QList<int>{0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // The next payment, 12/20/2027, comes after the forecast's last day, 11/30/2027, so it must
    // not be added to the December at index 0.
    QTest::newRow("annually, today's month a year on is outside") << "Annually" << "12/20/2026" << "No"
                                                                  << QList<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("weekly paid by hand: once") << "Weekly" << "03/01/2027" << "Yes"
                                               << QList<int>{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
}

// Finds the number of payments from the money. There is one subscription at $12.50, so its Type
// has index 0 and an amount of 37.50 means 3 payments; qRound removes any floating-point
// remainder.
void TestSpendingForecast::paymentsPerMonth()
{
    QFETCH(QString, cycle);
    QFETCH(QString, renewal);
    QFETCH(QString, expires);
    QFETCH(QList<int>, payments);
    const SpendingForecast forecast({readable(row("Bill", "$12.50", cycle.toStdString(), "",
                                                  renewal.toStdString(), expires.toStdString()))},
                                    day(Today));
    QCOMPARE(forecast.Types(), std::vector<std::string>{"Bill"});
    QList<int> counted;
    for (int month = 0; month < SpendingForecast::Months; ++month)
        counted.append(qRound(forecast.Amount(month, 0) / 12.5));
    QCOMPARE(counted, payments);
}

// First() and MonthStart(0) differ on purpose of meaning: the forecast counts from the 20th, yet
// its first month still starts on the 1st. It ends with the twelfth month, on 10/31/2027, and not
// a full year after the given day. An empty list of subscriptions gives no types and a total of
// zero.
void TestSpendingForecast::monthsStartWithTodaysAndTurnTheYear()
{
    const SpendingForecast forecast({}, {2026, 11, 20});
    // Today's month counts from today.
    QCOMPARE(toQDate(forecast.First()), QDate(2026, 11, 20));
    QCOMPARE(toQDate(forecast.MonthStart(0)), QDate(2026, 11, 1));
    QCOMPARE(toQDate(forecast.MonthStart(1)), QDate(2026, 12, 1));
    QCOMPARE(toQDate(forecast.MonthStart(2)), QDate(2027, 1, 1));
    QCOMPARE(toQDate(forecast.MonthStart(11)), QDate(2027, 10, 1));
    QCOMPARE(toQDate(forecast.Last()), QDate(2027, 10, 31));
    QVERIFY(forecast.Types().empty());
    QCOMPARE(forecast.Total(), 0.0);
}

void TestSpendingForecast::barsAddUpByTypeMostExpensiveFirst()
{
    const std::vector<SpendingSubscription> subscriptions{
        readable(row("Streaming", "$15.49", "Monthly", "11/18/2026", "12/18/2026", "No")),
        readable(row("Bill", "$84.20", "Monthly", "11/28/2026", "12/28/2026", "Yes")),
        readable(row("streaming", "$139.99", "Annually", "02/03/2026", "02/03/2027", "No")),  // the same Type
        readable(row("", "$5.00", "Monthly", "", "12/20/2026", "No")),
        readable(row("-Choose-", "$1.00", "Weekly", "", "12/14/2026", "No")),
        readable(row("Bill", "$612.40", "Annually", "", "03/01/2027", "Yes")),
    };
    const SpendingForecast forecast(subscriptions, day(Today));
    // Bill 696.60, Streaming 12 x 15.49 + 139.99 = 325.87, Other 12 x 5.00 + 51 x 1.00 = 111.00
    QCOMPARE(forecast.Types(), (std::vector<std::string>{"Bill", "Streaming", "Other"}));
    // December is 84.20 + 15.49 + 5.00 plus three weekly dollars, on 12/14, 12/21 and 12/28. The
    // two bills are paid by hand, so each shows up in a single month: 84.20 in December and 612.40
    // in March.
    const QList<double> expectedMonths{84.20 + 15.49 + 5 + 3, 15.49 + 5 + 4, 15.49 + 139.99 + 5 + 4,
                                       15.49 + 612.40 + 5 + 5};
    for (int month = 0; month < expectedMonths.size(); ++month) {
        // QCOMPARE allows doubles a tiny relative difference, so the order in which the amounts
        // were added does not matter.
        QCOMPARE(forecast.MonthTotal(month), expectedMonths[month]);
        double bars = 0;
        for (std::size_t type = 0; type < forecast.Types().size(); ++type)
            bars += forecast.Amount(month, type);
        // The amounts of the types must add up to the month's total, so a payment cannot be
        // missing from one of the two or be counted twice.
        QCOMPARE(bars, forecast.MonthTotal(month));
    }
    // Amount takes the month first and then the index into Types(), so (2, 1) is Streaming in
    // February, where the monthly and the yearly payment meet.
    QCOMPARE(forecast.Amount(0, 0), 84.20);
    QCOMPARE(forecast.Amount(2, 1), 15.49 + 139.99);
    QCOMPARE(forecast.Amount(0, 2), 5.0 + 3.0);
    QCOMPARE(forecast.Total(), 696.60 + 325.87 + 111.0);
}

// An absent cost and an unreadable one are different cases: blank or "$" reads as 0, while words
// refuse the whole record. The renewal must be a real date, whatever expires says. In refused rows
// the 0.0 only fills the column and is not compared.
void TestSpendingForecast::readingLeavesOutWhatItCannotPlace_data()
{
    QTest::addColumn<QString>("cost");
    QTest::addColumn<QString>("cycle");
    QTest::addColumn<QString>("renewal");
    QTest::addColumn<QString>("expires");
    QTest::addColumn<bool>("read");
    QTest::addColumn<double>("readCost");

    QTest::newRow("written cost") << "$1,249.99" << "Monthly" << "12/18/2026" << "No" << true << 1249.99;
    QTest::newRow("cost without a sign") << "25.00" << "Monthly" << "12/18/2026" << "No" << true << 25.0;
    QTest::newRow("blank cost is nothing") << "" << "Monthly" << "12/18/2026" << "No" << true << 0.0;
    QTest::newRow("a sign alone is nothing") << "$" << "Monthly" << "12/18/2026" << "Yes" << true << 0.0;
    QTest::newRow("cost in words") << "ten dollars" << "Monthly" << "12/18/2026" << "No" << false << 0.0;
    QTest::newRow("renewal in words") << "$1.00" << "Monthly" << "soon" << "No" << false << 0.0;
    QTest::newRow("blank renewal") << "$1.00" << "Monthly" << "" << "Yes" << false << 0.0;
    QTest::newRow("a day the month lacks") << "$1.00" << "Monthly" << "02/30/2027" << "Yes" << false << 0.0;
    // No figure reads it, however it is paid.
    QTest::newRow("renewing, a fourth part") << "$1.00" << "Monthly" << "12/18/2026/x" << "No" << false << 0.0;
    QTest::newRow("paid by hand, a fourth part") << "$1.00" << "Monthly" << "12/18/2026/x" << "Yes" << false << 0.0;
}

void TestSpendingForecast::readingLeavesOutWhatItCannotPlace()
{
    QFETCH(QString, cost);
    QFETCH(QString, cycle);
    QFETCH(QString, renewal);
    QFETCH(QString, expires);
    QFETCH(bool, read);
    QFETCH(double, readCost);
    const auto subscription = SpendingSubscription::Read(
        row("Bill", cost.toStdString(), cycle.toStdString(), "", renewal.toStdString(), expires.toStdString()));
    // A mismatch here ends the test, so the cost below is compared only when a value was both
    // expected and read.
    QCOMPARE(subscription.has_value(), read);
    if (subscription)
        QCOMPARE(subscription->Cost(), readCost);
}

// Supplies main() without creating an application object, so the tests cannot rely on an event
// loop. The .moc include is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestSpendingForecast)
#include "tst_SpendingForecast.moc"
