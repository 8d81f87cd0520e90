/*
 * Checks how a subscription record becomes a series of payments: its cycle word is read into days
 * or months, its renewal and last payment settle the day of the month, and its cost or price
 * history gives the amounts. A schedule comes from PaymentSchedule::Of, which yields nothing when
 * the renewal cannot be read, so the result has to be checked before dates, counts or payments are
 * asked of it. The cases lean on month ends, leap years, end dates and the edges of the calendar,
 * where stepping between payments easily goes wrong.
 */
#include "LedgerFixtures.h"
#include "PaymentSchedule.h"

#include <QTest>

using namespace LedgerFixtures;

namespace {

QStringList texts(const std::vector<CalendarDate>& dates)
{
    QStringList list;
    for (const CalendarDate& date : dates)
        list.append(toQDate(date).toString("MM/dd/yyyy"));
    return list;
}

// Both dates are plain text, so swapping them compiles: the last payment comes first here, while
// the dayKept table lists the renewal first. The result is empty when the renewal cannot be read.
std::optional<PaymentSchedule> scheduleOf(const QString& cycle, const QString& lastPayment, const QString& renewal,
                                          const QString& expires, const QString& cost = "$9.99")
{
    return PaymentSchedule::Of(*subscription("Row", cost.toStdString(), cycle.toStdString(),
                                             lastPayment.toStdString(), renewal.toStdString(), expires.toStdString()));
}

// Writes a payment as 11/20/2026 $10.00, so one comparison covers day, currency and amount. The
// two texts fill their places in one call; the amount needs a second call to be given two fixed
// decimals.
QStringList paymentTexts(const std::vector<PaymentSchedule::Payment>& payments)
{
    QStringList list;
    for (const PaymentSchedule::Payment& payment : payments)
        list.append(QStringLiteral("%1 %2%3")
                        .arg(toQDate(payment.date).toString("MM/dd/yyyy"), QString::fromStdString(payment.currency))
                        .arg(payment.amount, 0, 'f', 2));
    return list;
}

}  // namespace

class TestPaymentSchedule : public QObject {
    Q_OBJECT
private slots:
    void readCycle_data();
    void readCycle();
    void cycleWord_data();
    void cycleWord();
    void countedWord_data();
    void countedWord();
    void datesBetween_data();
    void datesBetween();
    void paymentsStopAtTheEnd_data();
    void paymentsStopAtTheEnd();
    void dayKept_data();
    void dayKept();
    void unreadableRenewalHasNoSchedule_data();
    void unreadableRenewalHasNoSchedule();
    void cyclesAroundTheRenewal();
    void paymentsCarryTheCost_data();
    void paymentsCarryTheCost();
    void pastPaymentsAtThePriceOfTheirDay_data();
    void pastPaymentsAtThePriceOfTheirDay();
};

// These macros register the enums with Qt's meta-type system, through which addColumn and QFETCH
// handle a column's type. They have to stand at namespace scope, outside the test class.
Q_DECLARE_METATYPE(BillingCycle::Unit)
Q_DECLARE_METATYPE(BillingCycle::Period)

void TestPaymentSchedule::readCycle_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<BillingCycle::Unit>("unit");
    QTest::addColumn<int>("length");
    using enum BillingCycle::Unit;
    // A cycle comes back in days or in months: weeks become days and years become months, so Every
    // 3 Weeks is 21 days and Every 2 Years is 24 months. Months cannot be turned into days, as
    // their lengths differ.
    QTest::newRow("Monthly") << "Monthly" << true << Months << 1;
    QTest::newRow("Annually") << "Annually" << true << Months << 12;
    QTest::newRow("Weekly") << "Weekly" << true << Days << 7;
    QTest::newRow("Every 2 Weeks") << "Every 2 Weeks" << true << Days << 14;
    QTest::newRow("Quarterly") << "Quarterly" << true << Months << 3;
    QTest::newRow("Every 6 Months") << "Every 6 Months" << true << Months << 6;
    QTest::newRow("Daily") << "Daily" << true << Days << 1;
    QTest::newRow("days") << "Every 28 Days" << true << Days << 28;
    QTest::newRow("weeks") << "Every 3 Weeks" << true << Days << 21;
    QTest::newRow("months") << "Every 2 Months" << true << Months << 2;
    QTest::newRow("years") << "Every 2 Years" << true << Months << 24;
    QTest::newRow("singular") << "Every 1 Day" << true << Days << 1;
    QTest::newRow("the most") << "Every 99 Years" << true << Months << 99 * 12;
    // Case does not matter and a run of blanks or tabs counts as one, but the words still have to
    // be apart: Every 2Weeks is refused below.
    QTest::newRow("blanks and case") << "  every \t 28  DAYS " << true << Days << 28;
    QTest::newRow("familiar word, blanks and case") << " DAILY\t" << true << Days << 1;

    // Counts run from 1 to 99 without sign or leading zero. The unit and length of the refused
    // rows are fillers that the test does not compare.
    QTest::newRow("none") << "Every 0 Days" << false << Days << 0;
    QTest::newRow("too many") << "Every 100 Days" << false << Days << 0;
    QTest::newRow("leading zero") << "Every 05 Days" << false << Days << 0;
    QTest::newRow("negative") << "Every -2 Weeks" << false << Days << 0;
    QTest::newRow("plus sign") << "Every +2 Weeks" << false << Days << 0;
    QTest::newRow("no unit") << "Every 2" << false << Days << 0;
    QTest::newRow("unknown unit") << "Every 2 Fortnights" << false << Days << 0;
    QTest::newRow("no blank before the number") << "Every2 Weeks" << false << Days << 0;
    QTest::newRow("no blank before the unit") << "Every 2Weeks" << false << Days << 0;
    QTest::newRow("more after the unit") << "Every 2 Weeks or so" << false << Days << 0;
    QTest::newRow("no number") << "Every Week" << false << Days << 0;
    QTest::newRow("Every alone") << "Every" << false << Days << 0;
    QTest::newRow("Daily-ish") << "Daily-ish" << false << Days << 0;
    QTest::newRow("-Choose-") << "-Choose-" << false << Days << 0;
    QTest::newRow("empty") << "" << false << Days << 0;
}

void TestPaymentSchedule::readCycle()
{
    QFETCH(QString, word);
    QFETCH(bool, readable);
    QFETCH(BillingCycle::Unit, unit);
    QFETCH(int, length);
    const auto cycle = BillingCycle::Read(word.toStdString());
    QCOMPARE(bool(cycle), readable);
    if (readable)
        QCOMPARE(*cycle, (BillingCycle{unit, length}));
}

void TestPaymentSchedule::cycleWord_data()
{
    QTest::addColumn<BillingCycle::Unit>("unit");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("word");
    using enum BillingCycle::Unit;
    QTest::newRow("1 day") << Days << 1 << "Daily";
    QTest::newRow("7 days") << Days << 7 << "Weekly";
    QTest::newRow("14 days") << Days << 14 << "Every 2 Weeks";
    QTest::newRow("1 month") << Months << 1 << "Monthly";
    QTest::newRow("3 months") << Months << 3 << "Quarterly";
    QTest::newRow("6 months") << Months << 6 << "Every 6 Months";
    QTest::newRow("12 months") << Months << 12 << "Annually";
    QTest::newRow("2 days") << Days << 2 << "Every 2 Days";
    // Word picks the largest unit that divides the length: 28 days are 4 weeks, 99 days are not
    // whole weeks and stay days, and 693 days can be written only as 99 weeks, since counts end at
    // 99. Likewise 24 months become 2 years while 18 stay months.
    QTest::newRow("28 days") << Days << 28 << "Every 4 Weeks";
    QTest::newRow("99 days") << Days << 99 << "Every 99 Days";
    QTest::newRow("693 days") << Days << 693 << "Every 99 Weeks";
    QTest::newRow("2 months") << Months << 2 << "Every 2 Months";
    QTest::newRow("18 months") << Months << 18 << "Every 18 Months";
    QTest::newRow("24 months") << Months << 24 << "Every 2 Years";
}

void TestPaymentSchedule::cycleWord()
{
    QFETCH(BillingCycle::Unit, unit);
    QFETCH(int, length);
    QFETCH(QString, word);
    const BillingCycle cycle{unit, length};
    QCOMPARE(QString::fromStdString(cycle.Word()), word);
    // The word has to read back to the same unit and length, so a form that Word writes but Read
    // refuses fails here.
    QCOMPARE(BillingCycle::Read(cycle.Word()), std::optional(cycle));
}

void TestPaymentSchedule::countedWord_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<BillingCycle::Period>("period");
    QTest::addColumn<QString>("word");
    using enum BillingCycle::Period;
    // Unlike Word, WordFor keeps the period that was asked for, so 28 days are not rewritten as 4
    // weeks. The exceptions are lengths with a familiar word: 7 days give Weekly, 14 days Every 2
    // Weeks and 12 months Annually.
    QTest::newRow("28 days stay days") << 28 << Days << "Every 28 Days";
    QTest::newRow("4 weeks") << 4 << Weeks << "Every 4 Weeks";
    QTest::newRow("24 months stay months") << 24 << Months << "Every 24 Months";
    QTest::newRow("2 years") << 2 << Years << "Every 2 Years";
    QTest::newRow("1 day") << 1 << Days << "Daily";
    QTest::newRow("7 days") << 7 << Days << "Weekly";
    QTest::newRow("14 days") << 14 << Days << "Every 2 Weeks";
    QTest::newRow("1 year") << 1 << Years << "Annually";
    QTest::newRow("12 months") << 12 << Months << "Annually";
    QTest::newRow("the most weeks") << 99 << Weeks << "Every 99 Weeks";
}

void TestPaymentSchedule::countedWord()
{
    QFETCH(int, count);
    QFETCH(BillingCycle::Period, period);
    QFETCH(QString, word);
    const BillingCycle::Counted counted{count, period};
    QCOMPARE(QString::fromStdString(BillingCycle::WordFor(counted)), word);
    // 28 days and 4 weeks differ as words but not as cycles: Every turns both into 28 days, which
    // is what Read must get from either word.
    QCOMPARE(BillingCycle::Read(word.toStdString()), std::optional(BillingCycle::Every(counted)));
}

// Both ends of the range count, and payments start at the renewal. A day cut short by one month
// must not carry over into the next, so a payment on the 31st runs 12/31, 01/31, 02/28 and then
// 03/31 again.
void TestPaymentSchedule::datesBetween_data()
{
    QTest::addColumn<QString>("cycle");
    QTest::addColumn<QString>("lastPayment");
    QTest::addColumn<QString>("renewal");
    QTest::addColumn<QString>("expires");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QStringList>("dates");

    const QDate dec1(2026, 12, 1), mar31(2027, 3, 31);
    QTest::newRow("monthly over the year turn") << "Monthly" << "" << "12/15/2026" << "No" << dec1 << mar31
                                                << QStringList{"12/15/2026", "01/15/2027", "02/15/2027", "03/15/2027"};
    QTest::newRow("monthly on the 31st") << "Monthly" << "" << "12/31/2026" << "No" << dec1 << mar31
                                         << QStringList{"12/31/2026", "01/31/2027", "02/28/2027", "03/31/2027"};
    // The renewal alone would suggest the 28th. Since 02/28/2027 is the last day of its month, the
    // last payment's 31 is taken as the wanted day, and April then cuts it to 30.
    QTest::newRow("monthly cut to February, the 31st lent by the last payment")
        << "Monthly" << "01/31/2027" << "02/28/2027" << "No" << dec1 << QDate(2027, 4, 30)
        << QStringList{"02/28/2027", "03/31/2027", "04/30/2027"};
    QTest::newRow("monthly on the 30th through leap February")
        << "Monthly" << "" << "01/30/2028" << "No" << QDate(2028, 1, 1) << QDate(2028, 3, 31)
        << QStringList{"01/30/2028", "02/29/2028", "03/30/2028"};
    QTest::newRow("a range that starts mid-way") << "Monthly" << "" << "12/15/2026" << "No" << QDate(2027, 2, 16)
                                                 << QDate(2027, 4, 15) << QStringList{"03/15/2027", "04/15/2027"};
    QTest::newRow("a range that starts on a payment") << "Monthly" << "" << "12/15/2026" << "No" << QDate(2027, 2, 15)
                                                     << QDate(2027, 4, 15)
                                                     << QStringList{"02/15/2027", "03/15/2027", "04/15/2027"};
    QTest::newRow("nothing before the renewal") << "Monthly" << "" << "03/10/2027" << "No" << dec1 << mar31
                                                << QStringList{"03/10/2027"};
    QTest::newRow("weekly over the year turn") << "Weekly" << "" << "12/16/2026" << "No" << QDate(2026, 12, 14)
                                               << QDate(2027, 1, 10)
                                               << QStringList{"12/16/2026", "12/23/2026", "12/30/2026", "01/06/2027"};
    QTest::newRow("every 2 weeks over 29 February") << "Every 2 Weeks" << "" << "02/22/2028" << "No"
                                                    << QDate(2028, 2, 1) << QDate(2028, 3, 31)
                                                    << QStringList{"02/22/2028", "03/07/2028", "03/21/2028"};
    // 11/30 and 02/28 are both last days of their months, so the payment belongs to the month's
    // end and May gets its 31st. In the next row 08/30 is not August's last day, so the 30th is
    // kept and May pays on 05/30.
    QTest::newRow("quarterly month ends keep the month's last day")
        << "Quarterly" << "11/30/2026" << "02/28/2027" << "No" << dec1 << QDate(2027, 12, 31)
        << QStringList{"02/28/2027", "05/31/2027", "08/31/2027", "11/30/2027"};
    QTest::newRow("quarterly on a true 30th") << "Quarterly" << "08/30/2026" << "11/30/2026" << "No" << QDate(2026, 11, 1)
                                              << QDate(2027, 5, 31) << QStringList{"11/30/2026", "02/28/2027", "05/30/2027"};
    QTest::newRow("every 6 months") << "Every 6 Months" << "02/28/2027" << "08/31/2027" << "No" << dec1
                                    << QDate(2028, 12, 31) << QStringList{"08/31/2027", "02/29/2028", "08/31/2028"};
    // The day lent is 29, which shows again in 2028 alone; the common years before it fall back to
    // 02/28.
    QTest::newRow("annually on 29 February, lent by the last payment")
        << "Annually" << "02/29/2024" << "02/28/2025" << "No" << QDate(2025, 1, 1) << QDate(2028, 12, 31)
        << QStringList{"02/28/2025", "02/28/2026", "02/28/2027", "02/29/2028"};
    // Saved once in a common year, a leap-day payment stays on the 28th.
    QTest::newRow("annually, two 28 Februaries") << "Annually" << "02/28/2025" << "02/28/2026" << "No"
                                                 << QDate(2026, 1, 1) << QDate(2028, 12, 31)
                                                 << QStringList{"02/28/2026", "02/28/2027", "02/28/2028"};
    QTest::newRow("annually at the year's end") << "Annually" << "" << "12/31/2026" << "No" << dec1
                                                << QDate(2028, 12, 31) << QStringList{"12/31/2026", "12/31/2027", "12/31/2028"};
    QTest::newRow("daily over the month turn") << "Daily" << "" << "12/30/2026" << "No" << dec1 << QDate(2027, 1, 2)
                                               << QStringList{"12/30/2026", "12/31/2026", "01/01/2027", "01/02/2027"};
    QTest::newRow("every 28 days over 29 February") << "Every 28 Days" << "" << "01/20/2028" << "No"
                                                    << QDate(2028, 1, 1) << QDate(2028, 4, 30)
                                                    << QStringList{"01/20/2028", "02/17/2028", "03/16/2028", "04/13/2028"};
    QTest::newRow("every 2 months on the 31st") << "Every 2 Months" << "" << "12/31/2026" << "No" << dec1
                                                << QDate(2027, 8, 31)
                                                << QStringList{"12/31/2026", "02/28/2027", "04/30/2027", "06/30/2027",
                                                               "08/31/2027"};
    QTest::newRow("every 2 months, the 31st lent by the last payment")
        << "Every 2 Months" << "02/28/2027" << "04/30/2027" << "No" << QDate(2027, 4, 1) << QDate(2027, 8, 31)
        << QStringList{"04/30/2027", "06/30/2027", "08/31/2027"};
    QTest::newRow("every 2 years on 29 February") << "Every 2 Years" << "" << "02/29/2024" << "No"
                                                  << QDate(2024, 1, 1) << QDate(2030, 12, 31)
                                                  << QStringList{"02/29/2024", "02/28/2026", "02/29/2028", "02/28/2030"};
    QTest::newRow("every 2 years, 29 February lent by the last payment")
        << "Every 2 Years" << "02/29/2024" << "02/28/2026" << "No" << QDate(2026, 1, 1) << QDate(2030, 12, 31)
        << QStringList{"02/28/2026", "02/29/2028", "02/28/2030"};

    // Anything else pays once.
    QTest::newRow("paid by hand") << "Monthly" << "" << "12/15/2026" << "Yes" << dec1 << mar31
                                  << QStringList{"12/15/2026"};
    QTest::newRow("paid by hand, outside the range") << "Monthly" << "" << "11/15/2026" << "Yes" << dec1 << mar31
                                                     << QStringList{};
    // An unchosen value, like an unreadable cycle in the next row, leaves the single payment on
    // the renewal date, so no later payments are made up from a field that was not filled in.
    QTest::newRow("expiry unchosen") << "Weekly" << "" << "12/15/2026" << "-Choose-" << dec1 << mar31
                                     << QStringList{"12/15/2026"};
    QTest::newRow("cycle unknown") << "Fortnightly" << "" << "12/15/2026" << "No" << dec1 << mar31
                                   << QStringList{"12/15/2026"};

    // Words as a person types them.
    QTest::newRow("blanks around and inside the words") << " every  2 WEEKS " << "" << "12/01/2026" << " No " << dec1
                                                        << QDate(2026, 12, 31)
                                                        << QStringList{"12/01/2026", "12/15/2026", "12/29/2026"};
}

void TestPaymentSchedule::datesBetween()
{
    QFETCH(QString, cycle);
    QFETCH(QString, lastPayment);
    QFETCH(QString, renewal);
    QFETCH(QString, expires);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(QStringList, dates);
    const auto schedule = scheduleOf(cycle, lastPayment, renewal, expires);
    QVERIFY(schedule);
    QCOMPARE(texts(schedule->DatesBetween(day(first), day(last))), dates);
    QCOMPARE(schedule->CountBetween(day(first), day(last)), std::size_t(dates.size()));
    // NextPaymentFrom takes no end, while the list stops at last. A row expecting an empty list
    // therefore needs a schedule with no payment after last either; value(0) then gives an empty
    // string to match the missing date.
    const auto next = schedule->NextPaymentFrom(day(first));
    QCOMPARE(next ? toQDate(*next).toString("MM/dd/yyyy") : QString(), dates.value(0));
}

void TestPaymentSchedule::paymentsStopAtTheEnd_data()
{
    QTest::addColumn<QString>("renewal");
    QTest::addColumn<QString>("expires");
    QTest::addColumn<QString>("ends");
    QTest::addColumn<QStringList>("dates");  // from 12/01/2026 to 06/30/2027

    // The end day itself may still carry a payment: ends=02/15/2027 keeps 02/15, while
    // ends=02/14/2027 drops it. An end before the renewal empties the schedule, for a payment by
    // hand too.
    QTest::newRow("monthly, ending mid-cycle")
        << "12/15/2026" << "No" << "ends=03/01/2027" << QStringList{"12/15/2026", "01/15/2027", "02/15/2027"};
    QTest::newRow("an end on a payment day pays that day")
        << "12/15/2026" << "No" << "ends=02/15/2027" << QStringList{"12/15/2026", "01/15/2027", "02/15/2027"};
    QTest::newRow("an end the day before a payment")
        << "12/15/2026" << "No" << "ends=02/14/2027" << QStringList{"12/15/2026", "01/15/2027"};
    QTest::newRow("an end before the renewal pays nothing") << "12/15/2026" << "No" << "ends=12/14/2026" << QStringList{};
    QTest::newRow("an end after the range changes nothing")
        << "04/15/2027" << "No" << "ends=12/31/2030" << QStringList{"04/15/2027", "05/15/2027", "06/15/2027"};
    QTest::newRow("paid by hand on its end") << "12/15/2026" << "Yes" << "ends=12/15/2026" << QStringList{"12/15/2026"};
    QTest::newRow("paid by hand after its end") << "12/15/2026" << "Yes" << "ends=12/01/2026" << QStringList{};
    // Text that is not a date puts no limit on the schedule, so these dates run on to the range's
    // own end.
    QTest::newRow("an end that does not read is no end")
        << "04/15/2027" << "No" << "ends=someday" << QStringList{"04/15/2027", "05/15/2027", "06/15/2027"};
}

void TestPaymentSchedule::paymentsStopAtTheEnd()
{
    QFETCH(QString, renewal);
    QFETCH(QString, expires);
    QFETCH(QString, ends);
    QFETCH(QStringList, dates);
    // The ends field follows an unrelated one, so it has to be found by its name and not by coming
    // first.
    const RecordPtr record = withExtras(
        subscription("Row", "$9.99", "Monthly", "", renewal.toStdString(), expires.toStdString()), {"note=x", ends});
    const auto schedule = PaymentSchedule::Of(*record);
    QVERIFY(schedule);
    const QDate first(2026, 12, 1), last(2027, 6, 30);
    QCOMPARE(texts(schedule->DatesBetween(day(first), day(last))), dates);
    // The dates, the count and the payments are separate calls, and each must stop at the same
    // end. The payments would be empty if the cost could not be read, hence a readable $9.99 in
    // the record.
    QCOMPARE(schedule->CountBetween(day(first), day(last)), std::size_t(dates.size()));
    QCOMPARE(schedule->PaymentsBetween(day(first), day(last)).size(), std::size_t(dates.size()));
    const auto next = schedule->NextPaymentFrom(day(first));
    QCOMPARE(next ? toQDate(*next).toString("MM/dd/yyyy") : QString(), dates.value(0));
    // Nothing after the last payment but what lies beyond the range.
    if (!dates.isEmpty()) {
        // Asking from the day after the last listed payment shows whether the end holds. With
        // ends=02/14/2027 the answer must be none; with ends=12/31/2030 it is 07/15/2027, which is
        // allowed because it lies past 06/30.
        const auto after = schedule->NextPaymentFrom(day(QDate::fromString(dates.last(), "MM/dd/yyyy").addDays(1)));
        QVERIFY(!after || toQDate(*after) > last);
    }
}

// DayKept is the day a schedule of months aims for before a short month cuts it. It is the
// renewal's own day unless the renewal sits on its month's last day; then a later day in the last
// payment, or a month end there, can lend a larger one.
void TestPaymentSchedule::dayKept_data()
{
    QTest::addColumn<QString>("cycle");
    QTest::addColumn<QString>("renewal");
    QTest::addColumn<QString>("lastPayment");
    QTest::addColumn<int>("day");
    QTest::newRow("mid-month") << "Monthly" << "03/18/2025" << "02/18/2025" << 18;
    QTest::newRow("the 31st") << "Monthly" << "01/31/2025" << "12/31/2024" << 31;
    QTest::newRow("cut to February, 31st remembered") << "Monthly" << "02/28/2025" << "01/31/2025" << 31;
    QTest::newRow("cut to leap February, 30th remembered") << "Monthly" << "02/29/2024" << "01/30/2024" << 30;
    QTest::newRow("true 30th of April") << "Monthly" << "04/30/2025" << "03/30/2025" << 30;
    QTest::newRow("true 28th of February") << "Monthly" << "02/28/2025" << "01/28/2025" << 28;
    // 2024 is a leap year, so 02/28 is not the month's end and the 31 of January is not taken up.
    QTest::newRow("28th of leap February is no month end") << "Monthly" << "02/28/2024" << "01/31/2024" << 28;
    QTest::newRow("mid-month ignores the last payment") << "Monthly" << "02/27/2025" << "01/31/2025" << 27;
    QTest::newRow("unreadable last payment lends nothing") << "Monthly" << "02/28/2025" << "01/xx/2025" << 28;
    QTest::newRow("no last payment") << "Monthly" << "04/30/2025" << "" << 30;
    QTest::newRow("written day the last payment's month lacks") << "Monthly" << "02/28/2025" << "01/30/2025" << 30;
    // Both dates are month ends, so the wanted day is 31 even though neither date shows it.
    QTest::newRow("quarterly, two month ends") << "Quarterly" << "02/28/2025" << "11/30/2024" << 31;
    QTest::newRow("every 6 months, two month ends") << "Every 6 Months" << "04/30/2025" << "10/31/2024" << 31;
    QTest::newRow("annually on 29 February") << "Annually" << "02/28/2025" << "02/29/2024" << 29;
    // A cycle of whole years returns to the same month, where two 28 Februaries say nothing about
    // a longer day, so 28 stays. A cycle of two months from 02/28 to 04/30 does show a month end,
    // and gives 31.
    QTest::newRow("annually, two month ends keep the day") << "Annually" << "02/28/2026" << "02/28/2025" << 28;
    QTest::newRow("every 2 months, two month ends") << "Every 2 Months" << "04/30/2025" << "02/28/2025" << 31;
    QTest::newRow("every 2 years, two month ends keep the day") << "Every 2 Years" << "02/28/2027" << "02/28/2025" << 28;
    QTest::newRow("every 2 years on 29 February") << "Every 2 Years" << "02/28/2026" << "02/29/2024" << 29;
    QTest::newRow("weekly keeps the renewal's day") << "Weekly" << "02/28/2025" << "01/31/2025" << 28;
    QTest::newRow("paid by hand with a cycle of months") << "Quarterly" << "02/28/2025" << "11/30/2024" << 31;
}

void TestPaymentSchedule::dayKept()
{
    QFETCH(QString, cycle);
    QFETCH(QString, renewal);
    QFETCH(QString, lastPayment);
    // This local variable hides the helper function day used by the other slots, so that function
    // cannot be called here.
    QFETCH(int, day);
    const auto schedule = scheduleOf(cycle, lastPayment, renewal, "No");
    QVERIFY(schedule);
    QCOMPARE(schedule->DayKept(), day);
}

void TestPaymentSchedule::unreadableRenewalHasNoSchedule_data()
{
    QTest::addColumn<QString>("renewal");
    QTest::newRow("empty") << "";
    QTest::newRow("words") << "next month";
    QTest::newRow("dashes") << "2026-12-15";
    QTest::newRow("no year") << "12/15";
    QTest::newRow("a fourth part") << "12/15/2026/1";
    // From here on the text has three numeric parts and still fails as a date: there is no month
    // 13, no 30 February and no year past 9999.
    QTest::newRow("month 13") << "13/15/2026";
    QTest::newRow("a day the month lacks") << "02/30/2026";
    QTest::newRow("year 10000") << "12/15/10000";
}

void TestPaymentSchedule::unreadableRenewalHasNoSchedule()
{
    QFETCH(QString, renewal);
    // The refusal does not depend on how the subscription is paid, so both answers to expires are
    // tried.
    QVERIFY(!scheduleOf("Monthly", "", renewal, "No"));
    QVERIFY(!scheduleOf("Monthly", "", renewal, "Yes"));
}

void TestPaymentSchedule::cyclesAroundTheRenewal()
{
    // The last payment and the renewal are both on the 31st, so the step forward is cut to 02/28
    // and the step back returns to 12/31.
    const auto schedule = scheduleOf("Monthly", "12/31/2026", "01/31/2027", "Yes");
    QVERIFY(schedule);
    QVERIFY(!schedule->RenewsByItself());
    // A payment by hand still steps by its cycle when it is marked as paid.
    QCOMPARE(texts({*schedule->CyclesAfterRenewal(-1), *schedule->CyclesAfterRenewal(1)}),
             (QStringList{"12/31/2026", "02/28/2027"}));
    // One cycle reaches 02/28, a day short of 03/01, so two are needed; the renewal date itself
    // needs none.
    QCOMPARE(schedule->CyclesToReach({2027, 3, 1}), 2);
    QCOMPARE(schedule->CyclesToReach({2027, 1, 31}), 0);

    // A week after 12/28/9999 lies in year 10000, outside the accepted dates, so there must be no
    // next cycle and no later payment. The count still finds the renewal itself.
    const auto atTheEnd = scheduleOf("Weekly", "", "12/28/9999", "No");
    QVERIFY(!atTheEnd->CyclesAfterRenewal(1));
    QVERIFY(!atTheEnd->NextPaymentFrom({9999, 12, 30}));
    QCOMPARE(atTheEnd->CountBetween({9999, 12, 1}, {9999, 12, 31}), std::size_t(1));
    QVERIFY(!scheduleOf("Annually", "", "06/01/0001", "No")->CyclesAfterRenewal(-1));
}

void TestPaymentSchedule::paymentsCarryTheCost_data()
{
    QTest::addColumn<QString>("cost");
    QTest::addColumn<double>("amount");  // negative: no payments, the cost cannot be read
    QTest::addColumn<QString>("currency");
    QTest::newRow("dollars") << "$12.50" << 12.5 << "$";
    QTest::newRow("no sign is dollars") << "12.50" << 12.5 << "$";
    QTest::newRow("euros with a decimal comma") << "€12,50" << 12.5 << "€";
    QTest::newRow("pounds, grouped") << " £1,200.00" << 1200.0 << "£";
    // A blank cost gives no payments here, although FormatCost writes blank text as $0.00.
    QTest::newRow("blank") << "" << -1.0 << "";
    QTest::newRow("words") << "twelve" << -1.0 << "";
}

void TestPaymentSchedule::paymentsCarryTheCost()
{
    QFETCH(QString, cost);
    QFETCH(double, amount);
    QFETCH(QString, currency);
    const auto schedule = scheduleOf("Weekly", "", "12/16/2026", "No", cost);
    QVERIFY(schedule);
    // The window holds 12/16, 12/23 and 12/30, which is where the count of three and the last date
    // below come from.
    const auto payments = schedule->PaymentsBetween({2026, 12, 14}, {2026, 12, 31});
    if (amount < 0) {
        QVERIFY(payments.empty());
        return;
    }
    QCOMPARE(payments.size(), std::size_t(3));
    for (const PaymentSchedule::Payment& payment : payments) {
        QCOMPARE(payment.amount, amount);
        QCOMPARE(QString::fromStdString(payment.currency), currency);
    }
    QCOMPARE(toQDate(payments.back().date), QDate(2026, 12, 30));
}

void TestPaymentSchedule::pastPaymentsAtThePriceOfTheirDay_data()
{
    QTest::addColumn<QString>("cycle");
    QTest::addColumn<QString>("lastPayment");
    QTest::addColumn<QString>("renewal");
    QTest::addColumn<QString>("expires");
    QTest::addColumn<QStringList>("prices");
    QTest::addColumn<bool>("madeOnly");  // PaymentsMadeBetween, else PaymentsBetween
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QStringList>("payments");
    // Today is 12/15/2026 and the cost $10.00.
    QTest::newRow("no prices: the cost, counting back from the renewal")
        << "Monthly" << "11/20/2026" << "12/20/2026" << "No" << QStringList() << true << "09/01/2026" << "12/14/2026"
        << QStringList{"09/20/2026 $10.00", "10/20/2026 $10.00", "11/20/2026 $10.00"};
    // 09/20 comes before the first price, so the record's cost stands in. 10/20 takes the $8.00 in
    // force since 10/01, and 11/20 takes $9.00 because a price counts from its own day.
    QTest::newRow("each at the price in force on its day, the cost before the first")
        << "Monthly" << "11/20/2026" << "12/20/2026" << "No" << QStringList{"10/01/2026 $8.00", "11/20/2026 $9.00"}
        << true << "09/01/2026" << "12/14/2026"
        << QStringList{"09/20/2026 $10.00", "10/20/2026 $8.00", "11/20/2026 $9.00"};
    // The later price is listed first, and 10/20 still gets $8.00.
    QTest::newRow("by date, not by place in the file")
        << "Monthly" << "11/20/2026" << "12/20/2026" << "No" << QStringList{"11/01/2026 $9.00", "10/01/2026 $8.00"}
        << true << "10/01/2026" << "12/14/2026" << QStringList{"10/20/2026 $8.00", "11/20/2026 $9.00"};
    // Both prices carry the date 10/20 and the second one wins, so the order of the fields matters
    // when dates tie.
    QTest::newRow("two on one day: the later in the file")
        << "Monthly" << "11/20/2026" << "12/20/2026" << "No" << QStringList{"10/20/2026 $7.00", "10/20/2026 $8.00"}
        << true << "10/01/2026" << "12/14/2026" << QStringList{"10/20/2026 $8.00", "11/20/2026 $8.00"};
    // The old $5.00 price stops at today: 12/20 falls after 12/15 and uses the record's cost.
    // PaymentsMadeBetween also runs on past the renewal, here to 01/20/2027.
    QTest::newRow("from today on the cost")
        << "Monthly" << "11/20/2026" << "12/20/2026" << "No" << QStringList{"01/01/2026 $5.00"} << true
        << "11/01/2026" << "01/31/2027" << QStringList{"11/20/2026 $5.00", "12/20/2026 $10.00", "01/20/2027 $10.00"};
    // PaymentsBetween does not count back from the renewal, so 11/20 is left out although the
    // window covers it.
    QTest::newRow("the schedule alone starts at the renewal")
        << "Monthly" << "11/20/2026" << "12/20/2026" << "No" << QStringList{"01/01/2026 $5.00"} << false
        << "11/01/2026" << "01/31/2027" << QStringList{"12/20/2026 $10.00", "01/20/2027 $10.00"};
    // The renewal of 11/01 lies before today, so it is priced from the history and not from the
    // cost.
    QTest::newRow("a payment by hand left unpaid, at the price of its day")
        << "Monthly" << "10/01/2026" << "11/01/2026" << "Yes" << QStringList{"10/01/2026 $8.00"} << false
        << "10/01/2026" << "12/31/2026" << QStringList{"11/01/2026 $8.00"};
    QTest::newRow("a price in another currency")
        << "Monthly" << "11/20/2026" << "12/20/2026" << "No" << QStringList{"10/01/2026 €8.00"} << true
        << "10/01/2026" << "12/14/2026" << QStringList{"10/20/2026 €8.00", "11/20/2026 €8.00"};
    // Counting back aims for the 31st as well, so October gets 10/31 between two months of 30
    // days.
    QTest::newRow("back on the month's last day")
        << "Monthly" << "11/30/2026" << "12/31/2026" << "No" << QStringList() << true << "09/01/2026" << "12/14/2026"
        << QStringList{"09/30/2026 $10.00", "10/31/2026 $10.00", "11/30/2026 $10.00"};
    QTest::newRow("back by weeks")
        << "Weekly" << "12/09/2026" << "12/16/2026" << "No" << QStringList() << true << "11/20/2026" << "12/14/2026"
        << QStringList{"11/25/2026 $10.00", "12/02/2026 $10.00", "12/09/2026 $10.00"};
    // One cycle back from 06/01/2027 is 06/01/2026, before the window opens, and the renewal lies
    // after it closes.
    QTest::newRow("a window that ends before the renewal's cycle")
        << "Annually" << "06/01/2026" << "06/01/2027" << "No" << QStringList() << true << "07/01/2026"
        << "12/14/2026" << QStringList();
}

void TestPaymentSchedule::pastPaymentsAtThePriceOfTheirDay()
{
    QFETCH(QString, cycle);
    QFETCH(QString, lastPayment);
    QFETCH(QString, renewal);
    QFETCH(QString, expires);
    QFETCH(QStringList, prices);
    QFETCH(bool, madeOnly);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QStringList, payments);
    const RecordPtr record = subscription("Row", "$10.00", cycle.toStdString(), lastPayment.toStdString(),
                                          renewal.toStdString(), expires.toStdString());
    // The price fields keep the row's order, which the two prices on one day depend on.
    std::vector<std::string> fields;
    for (const QString& price : prices)
        fields.push_back("price=" + price.toStdString());
    if (!fields.empty())
        record->setFieldsFrom(9, fields);
    const auto schedule = PaymentSchedule::Of(*record);
    QVERIFY(schedule);
    // Today is passed in, which fixes the line between history and cost at 12/15/2026 whatever the
    // clock says.
    const PriceHistory history = PriceHistory::Of(*record, {2026, 12, 15});
    const CalendarDate from = day(QDate::fromString(first, "MM/dd/yyyy"));
    const CalendarDate to = day(QDate::fromString(last, "MM/dd/yyyy"));
    QCOMPARE(paymentTexts(madeOnly ? schedule->PaymentsMadeBetween(from, to, history)
                                   : schedule->PaymentsBetween(from, to, history)),
             payments);
}

QTEST_APPLESS_MAIN(TestPaymentSchedule)
#include "tst_PaymentSchedule.moc"
