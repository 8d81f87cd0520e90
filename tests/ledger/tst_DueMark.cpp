/*
 * Checks the mark a subscription row carries on one fixed day, and the lists built from many such
 * rows. Two data tables feed renewal dates, end dates, notices and lead times into rows built by
 * the fixtures, and the wording of the mark that comes back is compared. Two further tests pass
 * whole record lists through PaymentsNeedingAttention and compare order and content, and one holds
 * the calendar arithmetic beneath it all against QDate.
 */
#include "DueMark.h"
#include "LedgerFixtures.h"

#include <QTest>

using namespace LedgerFixtures;

namespace {

// Fixed instead of read from the clock, because the expected words below count days from it.
const QDate Today(2026, 12, 13);

}  // namespace

// Qt Test pairs a slot with the one of the same name ending in _data: that one fills the table
// first, then the test slot runs once per row.
class TestDueMark : public QObject {
    Q_OBJECT
private slots:
    void markAndWords_data();
    void markAndWords();
    void endNoticeAndOwnReminders_data();
    void endNoticeAndOwnReminders();
    void dayNumbersAgreeWithQDate();
    void attentionListOverdueFirstThenByDate();
    void remindersTellNoticesApartWithTheirLeadTimes();
};

void TestDueMark::markAndWords_data()
{
    // Each row below must stream its values in this column order and with these types, and QFETCH
    // finds them by the same names.
    QTest::addColumn<QString>("cycle");
    QTest::addColumn<QString>("renewal");
    QTest::addColumn<QString>("expires");
    QTest::addColumn<int>("dueSoonDays");
    QTest::addColumn<QString>("words");  // empty: no mark

    // Rows that were not rolled today (the window stayed open past midnight) are marked by
    // their next payment, as the roll-forward will move them.
    QTest::newRow("weekly, renewal passed") << "Weekly" << "12/08/2026" << "No" << 3 << "Due in 2 days";
    // One month on from 11/14/2026 is 12/14/2026, a day after Today.
    QTest::newRow("monthly, renewal passed") << "Monthly" << "11/14/2026" << "No" << 3 << "Due tomorrow";
    // "Yes" stops the move to the next payment: the date stays where it was and counts as overdue,
    // where the same weekly row with "No" is due on 12/15/2026.
    QTest::newRow("weekly paid by hand, passed") << "Weekly" << "12/08/2026" << "Yes" << 3 << "Overdue since 12/08/2026";

    QTest::newRow("today") << "Monthly" << "12/13/2026" << "No" << 3 << "Due today";
    QTest::newRow("tomorrow") << "Monthly" << "12/14/2026" << "No" << 3 << "Due tomorrow";
    QTest::newRow("in 2 days") << "Monthly" << "12/15/2026" << "Yes" << 3 << "Due in 2 days";
    // The window includes its last day: 12/16 is 3 days away and marked, 12/17 is 4 days away and
    // not.
    QTest::newRow("last day of the window") << "Monthly" << "12/16/2026" << "No" << 3 << "Due in 3 days";
    QTest::newRow("just outside the window") << "Monthly" << "12/17/2026" << "No" << 3 << "";
    QTest::newRow("a wider window") << "Monthly" << "12/20/2026" << "No" << 7 << "Due in 7 days";
    // 18 days to 12/31 and one more to 01/01 make 19.
    QTest::newRow("across the year turn") << "Monthly" << "01/01/2027" << "No" << 30 << "Due in 19 days";
    QTest::newRow("window of none keeps today") << "Monthly" << "12/13/2026" << "No" << 0 << "Due today";
    QTest::newRow("paid by hand, passed") << "Monthly" << "12/01/2026" << "Yes" << 3 << "Overdue since 12/01/2026";
    QTest::newRow("paid by hand, yesterday") << "Monthly" << "12/12/2026" << "yes" << 3 << "Overdue since 12/12/2026";
    // Moves on to 01/01/2027, 19 days away and so outside the window of 3.
    QTest::newRow("renewing by itself, passed") << "Monthly" << "12/01/2026" << "No" << 3 << "";
    QTest::newRow("expires unchosen, passed") << "Monthly" << "12/01/2026" << "-Choose-" << 3 << "";
    // The year is taken literally; read as 2026, this date would be due tomorrow instead.
    QTest::newRow("two-digit year is the year 26") << "Monthly" << "12/14/26" << "Yes" << 3 << "Overdue since 12/14/0026";
    QTest::newRow("one-digit form") << "Monthly" << "12/4/2026" << "Yes" << 3 << "Overdue since 12/04/2026";
    QTest::newRow("unreadable") << "Monthly" << "soon" << "Yes" << 3 << "";
    QTest::newRow("empty") << "Monthly" << "" << "Yes" << 3 << "";
}

void TestDueMark::markAndWords()
{
    QFETCH(QString, cycle);
    QFETCH(QString, renewal);
    QFETCH(QString, expires);
    QFETCH(int, dueSoonDays);
    QFETCH(QString, words);
    const RecordPtr record =
        subscription("Netflix", "$15.49", cycle.toStdString(), "", renewal.toStdString(), expires.toStdString());
    const DueMark mark = DueMark::Of(*record, day(Today), dueSoonDays);
    QCOMPARE(text(mark.Describe()), words);
    // The kind and the words must agree on whether there is a mark at all.
    QCOMPARE(mark.kind == DueMark::Kind::None, words.isEmpty());
}

void TestDueMark::endNoticeAndOwnReminders_data()
{
    QTest::addColumn<QString>("renewal");
    QTest::addColumn<QString>("expires");
    QTest::addColumn<QStringList>("extras");
    QTest::addColumn<QString>("words");  // with the general lead time of 3 days; empty: no mark

    // Today is 12/13/2026; the cycle is monthly.
    QTest::newRow("ended yesterday") << "12/01/2026" << "No" << QStringList{"ends=12/12/2026"} << "Ended on 12/12/2026";
    // The end date itself still belongs to the subscription, so a payment on it is due and the row
    // has not ended yet.
    QTest::newRow("ends today, paying today") << "12/13/2026" << "No" << QStringList{"ends=12/13/2026"} << "Due today";
    // The payment on 12/14 falls after the end and will not happen, while the end, being today,
    // has not passed.
    QTest::newRow("ends before the next payment") << "12/14/2026" << "No" << QStringList{"ends=12/13/2026"} << "";
    QTest::newRow("ended outranks overdue") << "12/01/2026" << "Yes" << QStringList{"ends=12/10/2026"}
                                            << "Ended on 12/10/2026";
    QTest::newRow("ended though told nothing") << "12/01/2026" << "No" << QStringList{"remind=off", "ends=12/12/2026"}
                                               << "Ended on 12/12/2026";

    // 12/18 less 2 days is 12/16, just inside the 3 days, although the payment itself is 5 days
    // away.
    QTest::newRow("cancel by within the lead time") << "12/18/2026" << "No" << QStringList{"notice=2 days"}
                                                    << "Cancel by 12/16/2026";
    QTest::newRow("cancel by today") << "12/20/2026" << "No" << QStringList{"notice=1 weeks"} << "Cancel by 12/13/2026";
    QTest::newRow("cancel by beyond the lead time") << "12/18/2026" << "No" << QStringList{"notice=1 days"} << "";
    // 12/15 less 7 days is 12/08, too late to cancel, and the following renewal's notice day,
    // 01/08/2027, is out of reach.
    QTest::newRow("cancel by passed: the payment itself") << "12/15/2026" << "No" << QStringList{"notice=7 days"}
                                                          << "Due in 2 days";
    // A month before 12/14 has passed, so the notice is for 01/14/2027, whose last day to cancel
    // is 12/14/2026. It outranks the payment due that same day.
    QTest::newRow("the renewal after next, a month's notice") << "12/14/2026" << "No" << QStringList{"notice=1 months"}
                                                              << "Cancel by 12/14/2026";
    // Four weeks before 01/10/2027 is today, but the end on 12/31 comes before that renewal,
    // leaving nothing to cancel.
    QTest::newRow("no notice for a renewal after the end")
        << "01/10/2027" << "No" << QStringList{"notice=4 weeks", "ends=12/31/2026"} << "";

    QTest::newRow("own lead times reach further") << "12/20/2026" << "No" << QStringList{"remind=7,1"} << "Due in 7 days";
    // A row's own lead times replace the general 3 days: 2 days away is beyond 1.
    QTest::newRow("own lead times reach less") << "12/15/2026" << "No" << QStringList{"remind=1,0"} << "";
    QTest::newRow("own lead times reach the notice") << "12/25/2026" << "No"
                                                     << QStringList{"notice=5 days", "remind=7"} << "Cancel by 12/20/2026";
    QTest::newRow("told nothing: never due soon") << "12/14/2026" << "No" << QStringList{"remind=off"} << "";
    QTest::newRow("told nothing: no notice") << "12/18/2026" << "No" << QStringList{"notice=5 days", "remind=off"} << "";
    // Switching reminders off hides what is coming, not what is already overdue or ended.
    QTest::newRow("told nothing, still overdue") << "12/01/2026" << "Yes" << QStringList{"remind=off"}
                                                 << "Overdue since 12/01/2026";
}

void TestDueMark::endNoticeAndOwnReminders()
{
    QFETCH(QString, renewal);
    QFETCH(QString, expires);
    QFETCH(QStringList, extras);
    QFETCH(QString, words);
    const RecordPtr record =
        withExtras(subscription("Netflix", "$15.49", "Monthly", "", renewal.toStdString(), expires.toStdString()), extras);
    const DueMark mark = DueMark::Of(*record, day(Today), 3);
    QCOMPARE(text(mark.Describe()), words);
}

void TestDueMark::dayNumbersAgreeWithQDate()
{
    const QDate epoch(1970, 1, 1);
    // Covers both sides of the epoch, where 12/31/1969 is day -1, and century years with a leap
    // day (1600, 2000) and without (2100).
    for (const QDate date : {QDate(1, 1, 1), QDate(1600, 2, 29), QDate(1899, 12, 31), QDate(1969, 12, 31),
                             QDate(1970, 1, 1), QDate(2000, 2, 29), QDate(2024, 3, 1), QDate(2100, 3, 1),
                             QDate(9999, 12, 31)}) {
        const long days = day(date).dayNumber();
        QCOMPARE(days, long(epoch.daysTo(date)));
        // The way back must return the same date, negative day numbers included.
        QCOMPARE(toQDate(CalendarDate::fromDayNumber(days)), date);
    }
}

void TestDueMark::attentionListOverdueFirstThenByDate()
{
    const RecordList records{
        subscription("Later", "$1.00", "Monthly", "", "12/15/2026", "No"),
        subscription("Far", "$1.00", "Monthly", "", "01/20/2027", "No"),
        subscription("Late", "$1.00", "Monthly", "", "12/10/2026", "Yes"),
        subscription("Today", "$1.00", "Weekly", "", "12/13/2026", "No"),
        subscription("Older", "$1.00", "Monthly", "", "11/30/2026", "Yes"),
        subscription("Also today", "$1.00", "Monthly", "", "12/13/2026", "Yes"),
    };
    QStringList listed;
    for (const DuePayment& due : PaymentsNeedingAttention(records, day(Today), LeadTimes(3)))
        listed << text(due.record->field(0));
    // "Far" is 38 days away and left out. The two rows dated today stay in the order they were
    // given.
    QCOMPARE(listed, (QStringList{"Older", "Late", "Today", "Also today", "Later"}));
}

// What the reminders tell: a notice and its payment apart, each with the nearest lead time it
// reached, by the day each names; nothing for a row told nothing or ended.
void TestDueMark::remindersTellNoticesApartWithTheirLeadTimes()
{
    // "Quiet" and "Gone" must yield nothing here, though DueMark::Of still marks such rows as
    // overdue and ended.
    const RecordList records{
        withExtras(subscription("Netflix", "$15.49", "Monthly", "", "12/15/2026", "No"), {"notice=1 days"}),
        withExtras(subscription("Gym", "$30.00", "Monthly", "", "12/20/2026", "No"), {"remind=7, 5"}),
        withExtras(subscription("Quiet", "$1.00", "Monthly", "", "12/10/2026", "Yes"), {"remind=off"}),
        withExtras(subscription("Gone", "$1.00", "Monthly", "", "12/10/2026", "Yes"), {"ends=12/12/2026"}),
        subscription("Rent", "$900.00", "Monthly", "", "12/01/2026", "Yes"),
    };
    QStringList told;
    for (const DuePayment& due : PaymentsNeedingAttention(records, day(Today), *LeadTimes::Read("3, 1, 0")))
        told << QStringLiteral("%1 %2 at %3").arg(text(due.record->field(0)), text(due.mark.Describe())).arg(due.mark.leadTime);
    // Netflix's payment is 2 days away, so among 3, 1 and 0 the nearest lead time it has reached
    // is 3; its notice, a day away, reaches 1. Gym uses its own 7, and an overdue row reports 0.
    QCOMPARE(told, (QStringList{"Rent Overdue since 12/01/2026 at 0", "Netflix Cancel by 12/14/2026 at 1",
                                "Netflix Due in 2 days at 3", "Gym Due in 7 days at 7"}));
}

// Runs the tests without creating an application object. The .moc include after it is needed
// because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestDueMark)
#include "tst_DueMark.moc"
