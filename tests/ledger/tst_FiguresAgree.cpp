#include "Balances.h"
#include "BillingCycle.h"
#include "DueMark.h"
#include "Fields.h"
#include "LedgerFixtures.h"
#include "RollForward.h"
#include "SpendingFigures.h"

#include <QTest>

#include <cmath>

using namespace LedgerFixtures;

// Every figure reads one schedule of payments: on a table of days, the roll-forward, Mark as
// Paid, the two totals, the due marks and the spending forecast all agree with payment dates
// worked out here independently, day by day, from each row's intended day of the month.
class TestFiguresAgree : public QObject {
    Q_OBJECT
private slots:
    void onTheDay_data();
    void onTheDay();
};

namespace {

// A row and when it is really paid: once a cycle from `anchor` on `day` (capped at each
// month's last day), or only on its renewal when paid by hand.
struct Row {
    RecordPtr record;
    int cycleDays = 0;    // a cycle of days, or
    int cycleMonths = 0;  // of months
    QDate anchor;
    int day = 0;
    bool byHand = false;
    QString currency = "$";
    double cost = 0;
};

QString dateText(QDate date)
{
    return date.toString("MM/dd/yyyy");
}

Row renewing(const char* name, double cost, const char* cycle, const char* lastPayment, QDate renewal, int days,
             int months, int day, const char* currency = "$")
{
    const std::string costText = currency + QString::number(cost, 'f', 2).toStdString();
    return {subscription(name, costText, cycle, lastPayment, dateText(renewal).toStdString(), "No"),
            days, months, renewal, day, false, QString::fromUtf8(currency), cost};
}

Row byHand(const char* name, double cost, QDate renewal, const char* currency = "$")
{
    const std::string costText = currency + QString::number(cost, 'f', 2).toStdString();
    return {subscription(name, costText, "Monthly", "", dateText(renewal).toStdString(), "Yes"),
            0, 0, renewal, renewal.day(), true, QString::fromUtf8(currency), cost};
}

// The rows as a user left them long ago, with a few dated from `today`.
QList<Row> rowsOn(QDate today)
{
    const QDate nextMonth = QDate(today.year(), today.month(), 1).addMonths(1);
    return {
        renewing("Monthly 15th", 10, "Monthly", "12/15/2023", {2024, 1, 15}, 0, 1, 15),
        renewing("Monthly 31st", 20, "Monthly", "12/31/2023", {2024, 1, 31}, 0, 1, 31),
        renewing("Quarterly 31st", 30, "Quarterly", "08/31/2023", {2023, 11, 30}, 0, 3, 31),
        renewing("Every 6 months 30th", 40, "Every 6 Months", "08/30/2023", {2024, 2, 29}, 0, 6, 30),
        renewing("Yearly at the year's end", 50, "Annually", "12/31/2022", {2023, 12, 31}, 0, 12, 31),
        renewing("Weekly", 5, "Weekly", "12/25/2023", {2024, 1, 1}, 7, 0, 0),
        renewing("Every 2 weeks", 7, "Every 2 Weeks", "", {2024, 1, 3}, 14, 0, 0),
        renewing("Monthly from today", 8, "Monthly", "", today, 0, 1, today.day()),
        renewing("Daily", 1.5, "Daily", "", {2024, 1, 1}, 1, 0, 0),
        renewing("Every 10 days", 3, "Every 10 Days", "", {2024, 1, 4}, 10, 0, 0),
        renewing("Every 3 weeks", 4, "every 3 WEEKS", "", {2024, 1, 2}, 21, 0, 0),
        renewing("Every 28 days", 13, "Every 28 Days", "", {2024, 1, 10}, 28, 0, 0),
        renewing("Every 2 months 31st", 22, "Every 2 Months", "", {2024, 1, 31}, 0, 2, 31),
        renewing("Every 5 months 30th", 23, "Every 5 Months", "", {2023, 9, 30}, 0, 5, 30),
        renewing("Every 2 years 29 February", 25, "Every 2 Years", "", {2024, 2, 29}, 0, 24, 29),
        renewing("Euro monthly", 9.99, "Monthly", "12/05/2023", {2024, 1, 5}, 0, 1, 5, "€"),
        byHand("By hand, first of next month", 100, nextMonth),
        byHand("By hand, today", 60, today),
        byHand("By hand, yesterday", 70, today.addDays(-1)),
        byHand("By hand, month's end, euros", 3, QDate(today.year(), today.month(), today.daysInMonth()), "€"),
    };
}

// The row's payments from `first` to `last`, stepped one by one with QDate.
QList<QDate> paymentsOf(const Row& row, QDate first, QDate last)
{
    QList<QDate> dates;
    if (row.byHand) {
        if (row.anchor >= first && row.anchor <= last)
            dates.append(row.anchor);
        return dates;
    }
    for (int step = 0;; ++step) {
        QDate date;
        if (row.cycleDays) {
            date = row.anchor.addDays(qint64(step) * row.cycleDays);
        } else {
            const QDate month = QDate(row.anchor.year(), row.anchor.month(), 1).addMonths(step * row.cycleMonths);
            date = QDate(month.year(), month.month(), std::min(row.day, month.daysInMonth()));
        }
        if (date > last)
            return dates;
        if (date >= first)
            dates.append(date);
    }
}

double sumOf(const QList<Row>& rows, const QString& currency, QDate first, QDate last)
{
    double sum = 0;
    for (const Row& row : rows)
        if (row.currency == currency)
            sum += row.cost * paymentsOf(row, first, last).size();
    return sum;
}

qint64 cents(double amount)
{
    return std::llround(amount * 100);
}

QDate qDate(CalendarDate date)
{
    return toQDate(date);
}

}  // namespace

void TestFiguresAgree::onTheDay_data()
{
    QTest::addColumn<QDate>("today");
    QTest::newRow("mid-December") << QDate(2026, 12, 14);
    QTest::newRow("New Year's Eve") << QDate(2026, 12, 31);
    QTest::newRow("New Year's Day") << QDate(2027, 1, 1);
    QTest::newRow("last of a common February") << QDate(2027, 2, 28);
    QTest::newRow("1 March") << QDate(2027, 3, 1);
    QTest::newRow("28 February of a leap year") << QDate(2028, 2, 28);
    QTest::newRow("29 February") << QDate(2028, 2, 29);
    QTest::newRow("last of a 30-day month") << QDate(2026, 11, 30);
    QTest::newRow("the 1st after the 31st") << QDate(2028, 8, 1);
}

void TestFiguresAgree::onTheDay()
{
    QFETCH(QDate, today);
    const QList<Row> rows = rowsOn(today);
    RecordList records;
    for (const Row& row : rows)
        records.push_back(row.record);
    RollForward::UpdateAll(records, day(today));

    const QDate endOfMonth(today.year(), today.month(), today.daysInMonth());
    const QDate nextMonth = endOfMonth.addDays(1);
    const QDate endOfNextMonth(nextMonth.year(), nextMonth.month(), nextMonth.daysInMonth());

    // The totals, and the forecast's bars for this month from today and for next month.
    const Balances totals = Balances::Calculate(records, day(today));
    QVERIFY(totals.skipped.empty());
    QVERIFY(totals.MixesCurrencies());
    for (const QString& currency : {QStringLiteral("$"), QStringLiteral("€")}) {
        const std::string sign = currency.toStdString();
        const double stillDue = sumOf(rows, currency, today, endOfMonth);
        const double dueNext = sumOf(rows, currency, nextMonth, endOfNextMonth);
        QCOMPARE(cents(Balances::AmountIn(totals.stillDue, sign)), cents(stillDue));
        QCOMPARE(cents(Balances::AmountIn(totals.dueNext, sign)), cents(dueNext));
        const SpendingFigures figures = SpendingFigures::Calculate(records, day(today), sign);
        QCOMPARE(QString::fromStdString(figures.currency), currency);
        QCOMPARE(cents(figures.forecast.MonthTotal(0)), cents(stillDue));
        QCOMPARE(cents(figures.forecast.MonthTotal(1)), cents(dueNext));
    }

    const int window = static_cast<int>(today.daysTo(endOfNextMonth));
    for (const Row& row : rows) {
        const QString name = text(row.record->field(Field::Name));
        const QList<QDate> ahead = paymentsOf(row, today, today.addYears(5));

        // The mark names the next payment, or the bill left unpaid.
        const DueMark mark = DueMark::Of(*row.record, day(today), window);
        if (!ahead.isEmpty() && ahead.front() <= endOfNextMonth) {
            QCOMPARE(mark.kind, DueMark::Kind::DueSoon);
            QCOMPARE(qDate(mark.renewal), ahead.front());
        } else if (row.byHand && row.anchor < today) {
            QCOMPARE(mark.kind, DueMark::Kind::Overdue);
        } else {
            QCOMPARE(mark.kind, DueMark::Kind::None);
        }
        if (row.byHand)
            continue;

        // The roll-forward stored the next payment; Mark as Paid moves to the one after.
        QVERIFY2(ahead.size() >= 2, qPrintable(name));
        QCOMPARE(text(row.record->field(Field::AutoRenews)), dateText(ahead[0]));
        const auto cycle = BillingCycle::Read(row.record->field(Field::BillingCycle));
        const auto paid = RollForward::MarkPaid(*cycle, row.record->field(Field::AutoRenews),
                                                row.record->field(Field::LastPaymentDate));
        QCOMPARE(QString::fromStdString(paid.renewal), dateText(ahead[1]));
        QCOMPARE(QString::fromStdString(paid.lastPayment), dateText(ahead[0]));
    }
}

QTEST_APPLESS_MAIN(TestFiguresAgree)
#include "tst_FiguresAgree.moc"
