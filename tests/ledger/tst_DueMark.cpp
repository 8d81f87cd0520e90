#include "DueMark.h"
#include "LedgerFixtures.h"

#include <QTest>

using namespace LedgerFixtures;

namespace {

const QDate Today(2026, 12, 13);

}  // namespace

class TestDueMark : public QObject {
    Q_OBJECT
private slots:
    void markAndWords_data();
    void markAndWords();
    void dayNumbersAgreeWithQDate();
    void attentionListOverdueFirstThenByDate();
};

void TestDueMark::markAndWords_data()
{
    QTest::addColumn<QString>("cycle");
    QTest::addColumn<QString>("renewal");
    QTest::addColumn<QString>("expires");
    QTest::addColumn<int>("dueSoonDays");
    QTest::addColumn<QString>("words");  // empty: no mark

    // Rows that were not rolled today (the window stayed open past midnight) are marked by
    // their next payment, as the roll-forward will move them.
    QTest::newRow("weekly, renewal passed") << "Weekly" << "12/08/2026" << "No" << 3 << "Due in 2 days";
    QTest::newRow("monthly, renewal passed") << "Monthly" << "11/14/2026" << "No" << 3 << "Due tomorrow";
    QTest::newRow("weekly paid by hand, passed") << "Weekly" << "12/08/2026" << "Yes" << 3 << "Overdue since 12/08/2026";

    QTest::newRow("today") << "Monthly" << "12/13/2026" << "No" << 3 << "Due today";
    QTest::newRow("tomorrow") << "Monthly" << "12/14/2026" << "No" << 3 << "Due tomorrow";
    QTest::newRow("in 2 days") << "Monthly" << "12/15/2026" << "Yes" << 3 << "Due in 2 days";
    QTest::newRow("last day of the window") << "Monthly" << "12/16/2026" << "No" << 3 << "Due in 3 days";
    QTest::newRow("just outside the window") << "Monthly" << "12/17/2026" << "No" << 3 << "";
    QTest::newRow("a wider window") << "Monthly" << "12/20/2026" << "No" << 7 << "Due in 7 days";
    QTest::newRow("across the year turn") << "Monthly" << "01/01/2027" << "No" << 30 << "Due in 19 days";
    QTest::newRow("window of none keeps today") << "Monthly" << "12/13/2026" << "No" << 0 << "Due today";
    QTest::newRow("paid by hand, passed") << "Monthly" << "12/01/2026" << "Yes" << 3 << "Overdue since 12/01/2026";
    QTest::newRow("paid by hand, yesterday") << "Monthly" << "12/12/2026" << "yes" << 3 << "Overdue since 12/12/2026";
    QTest::newRow("renewing by itself, passed") << "Monthly" << "12/01/2026" << "No" << 3 << "";
    QTest::newRow("expires unchosen, passed") << "Monthly" << "12/01/2026" << "-Choose-" << 3 << "";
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
    QCOMPARE(mark.kind == DueMark::Kind::None, words.isEmpty());
}

void TestDueMark::dayNumbersAgreeWithQDate()
{
    const QDate epoch(1970, 1, 1);
    for (const QDate date : {QDate(1, 1, 1), QDate(1600, 2, 29), QDate(1899, 12, 31), QDate(1969, 12, 31),
                             QDate(1970, 1, 1), QDate(2000, 2, 29), QDate(2024, 3, 1), QDate(2100, 3, 1),
                             QDate(9999, 12, 31)}) {
        const long days = day(date).dayNumber();
        QCOMPARE(days, long(epoch.daysTo(date)));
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
    QCOMPARE(listed, (QStringList{"Older", "Late", "Today", "Also today", "Later"}));
}

QTEST_APPLESS_MAIN(TestDueMark)
#include "tst_DueMark.moc"
