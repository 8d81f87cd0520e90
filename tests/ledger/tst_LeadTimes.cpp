/*
 * Checks how typed lead times become a sorted list, how that list is written back, and which entry
 * applies to a payment some days away. The reading rows fix the accepted spellings and the range 0
 * to 366; the reached rows feed their lists through the same reading before asking for an answer.
 */
#include "LeadTimes.h"

#include <QTest>

// The lead times as typed in the window or given to --days, and which one a payment has reached.
class TestLeadTimes : public QObject {
    Q_OBJECT
private slots:
    void reading_data();
    void reading();
    void reached_data();
    void reached();
};

void TestLeadTimes::reading_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");  // empty: refused
    QTest::newRow("one number") << "3" << "3";
    QTest::newRow("largest first") << "0, 1, 7, 3" << "7, 3, 1, 0";
    QTest::newRow("blanks and no blanks") << "  7,3 ,1  " << "7, 3, 1";
    QTest::newRow("blanks alone separate") << "14 7\t2" << "14, 7, 2";
    QTest::newRow("doubled commas") << "7,,3," << "7, 3";
    // 03 is the same number as 3, so duplicates are dropped by value, not by spelling.
    QTest::newRow("a number twice counts once") << "3, 7, 3, 03" << "7, 3";
    QTest::newRow("leading zeros") << "007" << "7";
    QTest::newRow("today only") << "0" << "0";
    QTest::newRow("a leap year ahead") << "366" << "366";
    // One bad entry refuses the whole text: 7 is fine alone, yet 7, 367 yields nothing.
    QTest::newRow("beyond a leap year") << "7, 367" << "";
    QTest::newRow("far beyond") << "100000000000000000000" << "";
    QTest::newRow("negative") << "-1" << "";
    QTest::newRow("a sign") << "+3" << "";
    QTest::newRow("a fraction") << "2.5" << "";
    QTest::newRow("a word") << "soon" << "";
    QTest::newRow("a number and a word") << "7, 3 days" << "";
    QTest::newRow("a unit stuck on") << "7d" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("separators only") << " , ," << "";
}

void TestLeadTimes::reading()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    const std::optional<LeadTimes> read = LeadTimes::Read(typed.toStdString());
    QCOMPARE(read.has_value(), !written.isEmpty());
    if (!read)
        return;
    QCOMPARE(QString::fromStdString(read->Text()), written);
    // What is written reads back as the same list.
    QCOMPARE(LeadTimes::Read(read->Text()), read);
}

void TestLeadTimes::reached_data()
{
    QTest::addColumn<QString>("leadTimes");
    QTest::addColumn<int>("daysAway");
    QTest::addColumn<int>("reached");  // -1: none
    QTest::newRow("beyond the largest") << "7, 3, 1, 0" << 8 << -1;
    QTest::newRow("on the largest") << "7, 3, 1, 0" << 7 << 7;
    QTest::newRow("between two") << "7, 3, 1, 0" << 5 << 7;
    QTest::newRow("on a middle one") << "7, 3, 1, 0" << 3 << 3;
    QTest::newRow("today") << "7, 3, 1, 0" << 0 << 0;
    // The answer is the smallest lead time not below the days away. At 5 days 7 still covers and 3
    // does not; at 0 days without a 0 in the list, 3 is the smallest left.
    QTest::newRow("today without a lead time of 0") << "7, 3" << 0 << 3;
    QTest::newRow("the default") << "3" << 2 << 3;
}

void TestLeadTimes::reached()
{
    QFETCH(QString, leadTimes);
    QFETCH(int, daysAway);
    QFETCH(int, reached);
    // The read result is dereferenced unchecked, so a row must hold a readable list. -1 can stand
    // for none because a negative lead time is refused.
    const std::optional<int> found = LeadTimes::Read(leadTimes.toStdString())->Reached(daysAway);
    QCOMPARE(found.value_or(-1), reached);
}

QTEST_GUILESS_MAIN(TestLeadTimes)
#include "tst_LeadTimes.moc"
