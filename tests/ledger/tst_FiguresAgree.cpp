#include "Balances.h"
#include "BillingCycle.h"
#include "DueMark.h"
#include "Fields.h"
#include "LedgerFixtures.h"
#include "RollForward.h"
#include "SpendingFigures.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace LedgerFixtures;

// Every figure reads one schedule of payments: on a table of days, the roll-forward, Mark as
// Paid, the two totals, the due marks, the reminders and the spending figures all agree with
// payment dates worked out here independently, day by day, from each row's intended day of
// the month, up to its end date when it has one.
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
    QDate ends;  // none when null
    int noticeDays = 0;  // none when 0
    std::optional<int> ownLeadTime;  // its one lead time, -1 for "remind=off"
};

// The row with fields after the ninth.
Row ending(Row row, QDate ends)
{
    row.ends = ends;
    row.record = withExtras(row.record, {"ends=" + ends.toString("MM/dd/yyyy")});
    return row;
}

Row withNotice(Row row, int days)
{
    row.noticeDays = days;
    row.record = withExtras(row.record, {QStringLiteral("notice=%1 days").arg(days)});
    return row;
}

Row remindedAt(Row row, int leadTime)
{
    row.ownLeadTime = leadTime;
    row.record = withExtras(row.record, {leadTime < 0 ? QStringLiteral("remind=off") : "remind=" + QString::number(leadTime)});
    return row;
}

QString dateText(QDate date)
{
    return date.toString("MM/dd/yyyy");
}

Row renewing(const char* name, double cost, const char* cycle, const char* lastPayment, QDate renewal, int days,
             int months, int day, const char* currency = "$")
{
    const std::string costText = currency + QString::number(cost, 'f', 2).toStdString();
    return {subscription(name, costText, cycle, lastPayment, dateText(renewal).toStdString(), "No"),
            days, months, renewal, day, false, QString::fromUtf8(currency), cost, {}, 0, {}};
}

Row byHand(const char* name, double cost, QDate renewal, const char* currency = "$")
{
    const std::string costText = currency + QString::number(cost, 'f', 2).toStdString();
    return {subscription(name, costText, "Monthly", "", dateText(renewal).toStdString(), "Yes"),
            0, 0, renewal, renewal.day(), true, QString::fromUtf8(currency), cost, {}, 0, {}};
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
        ending(renewing("Ended last month", 11, "Monthly", "12/20/2023", {2024, 1, 20}, 0, 1, 20), today.addMonths(-1)),
        ending(renewing("Ending today", 12, "Weekly", "12/26/2023", {2024, 1, 2}, 7, 0, 0), today),
        ending(renewing("Ending mid next month", 13, "Weekly", "12/27/2023", {2024, 1, 3}, 7, 0, 0),
               nextMonth.addDays(14)),
        ending(renewing("Ending in five months", 14, "Monthly", "12/28/2023", {2024, 1, 28}, 0, 1, 28),
               today.addMonths(5)),
        ending(byHand("By hand, ended yesterday", 15, today.addDays(-3)), today.addDays(-1)),
        withNotice(renewing("Ten days' notice", 16, "Monthly", "12/09/2023", {2024, 1, 9}, 0, 1, 9), 10),
        withNotice(ending(renewing("Notice, ending", 17, "Monthly", "12/21/2023", {2024, 1, 21}, 0, 1, 21),
                          nextMonth),
                   20),
        remindedAt(renewing("Never told", 18, "Weekly", "12/29/2023", {2024, 1, 5}, 7, 0, 0), -1),
        remindedAt(byHand("By hand, never told", 19, today.addDays(-2)), -1),
        remindedAt(renewing("Told the day before", 21, "Every 2 Weeks", "", {2024, 1, 4}, 14, 0, 0), 1),
    };
}

// The row's payments from `first` to `last`, stepped one by one with QDate.
QList<QDate> paymentsOf(const Row& row, QDate first, QDate last)
{
    QList<QDate> dates;
    if (row.byHand) {
        if (row.anchor >= first && row.anchor <= last && !(row.ends.isValid() && row.anchor > row.ends))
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
        if (date > last || (row.ends.isValid() && date > row.ends))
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

// The mark a row should carry on the day, each kind worked out on its own.
struct ExpectedMark {
    DueMark::Kind kind = DueMark::Kind::None;
    QDate day;  // the payment, the last day to cancel, or the end
};

// The notice's last day to cancel: that of the first payment it is not too late to cancel.
QDate cancelByOf(const Row& row, const QList<QDate>& ahead, QDate today)
{
    for (const QDate& payment : ahead)
        if (payment.addDays(-row.noticeDays) >= today)
            return payment.addDays(-row.noticeDays);
    return {};
}

ExpectedMark expectedMark(const Row& row, const QList<QDate>& ahead, QDate today, int generalReach)
{
    if (row.ends.isValid() && row.ends < today)
        return {DueMark::Kind::Ended, row.ends};
    const int reach = row.ownLeadTime.value_or(generalReach);
    if (row.noticeDays > 0)
        if (const QDate cancelBy = cancelByOf(row, ahead, today); cancelBy.isValid() && today.daysTo(cancelBy) <= reach)
            return {DueMark::Kind::CancelBy, cancelBy};
    if (!ahead.isEmpty() && today.daysTo(ahead.front()) <= reach)
        return {DueMark::Kind::DueSoon, ahead.front()};
    if (row.byHand && row.anchor < today)
        return {DueMark::Kind::Overdue, row.anchor};
    return {};
}

QDate dayNamed(const DueMark& mark)
{
    switch (mark.kind) {
    case DueMark::Kind::CancelBy: return qDate(mark.cancelBy);
    case DueMark::Kind::Ended: return qDate(mark.ends);
    default: return qDate(mark.renewal);
    }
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
    const std::vector<DuePayment> told = PaymentsNeedingAttention(records, day(today), LeadTimes(window));
    const SpendingFigures dollars = SpendingFigures::Calculate(records, day(today), "$");
    for (const Row& row : rows) {
        const QString name = text(row.record->field(Field::Name));
        const QList<QDate> ahead = paymentsOf(row, today, today.addYears(5));

        // The mark names the end, the last day to cancel, the next payment, or the bill left unpaid.
        const DueMark mark = DueMark::Of(*row.record, day(today), window);
        const ExpectedMark expected = expectedMark(row, ahead, today, window);
        QVERIFY2(mark.kind == expected.kind, qPrintable(name));
        if (expected.kind != DueMark::Kind::None)
            QCOMPARE(dayNamed(mark), expected.day);

        // The reminders tell the notice and the payment apart, and nothing of a row ended or told nothing.
        QList<DueMark::Kind> toldKinds;
        for (const DuePayment& due : told)
            if (due.record == row.record)
                toldKinds.append(due.mark.kind);
        QList<DueMark::Kind> toTell;
        if (expected.kind != DueMark::Kind::Ended && row.ownLeadTime != -1) {
            if (expected.kind == DueMark::Kind::CancelBy)
                toTell.append(DueMark::Kind::CancelBy);
            // The payment's own mark, as a row without a notice has it.
            Row payment = row;
            payment.noticeDays = 0;
            if (const ExpectedMark paid = expectedMark(payment, ahead, today, window); paid.kind != DueMark::Kind::None)
                toTell.append(paid.kind);
        }
        // In the order of the days they name, which this row alone does not show.
        std::sort(toldKinds.begin(), toldKinds.end());
        std::sort(toTell.begin(), toTell.end());
        QVERIFY2(toldKinds == toTell, qPrintable(name));

        // Spending costs one that ends by its payments until then, and leaves out one that has ended.
        const auto spent = std::find_if(dollars.subscriptions.begin(), dollars.subscriptions.end(),
                                        [&row](const auto& each) { return each.record == row.record; });
        if (row.currency == "$" && row.ends.isValid()) {
            QCOMPARE(spent == dollars.subscriptions.end(), row.ends < today);
            if (row.ends >= today && row.ends < toQDate(dollars.forecast.Last()))
                QCOMPARE(cents(spent->yearlyCost),
                         cents(row.cost * paymentsOf(row, today, toQDate(dollars.forecast.Last())).size()));
        }
        if (row.byHand || row.ends.isValid())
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

    // The roll-forward moved each row that ends to its first payment from today, or its last one.
    for (const Row& row : rows) {
        if (!row.ends.isValid() || row.byHand)
            continue;
        const QList<QDate> all = paymentsOf(row, row.anchor, row.ends);
        const auto next = std::find_if(all.begin(), all.end(), [today](QDate date) { return date >= today; });
        QCOMPARE(text(row.record->field(Field::AutoRenews)), dateText(next != all.end() ? *next : all.last()));
    }
}

QTEST_APPLESS_MAIN(TestFiguresAgree)
#include "tst_FiguresAgree.moc"
