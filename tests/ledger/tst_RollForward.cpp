#include "LedgerFixtures.h"
#include "RollForward.h"

#include <QTest>

#include <stdexcept>

using namespace LedgerFixtures;

namespace {

constexpr std::size_t NineColumns = 9;
const QDate TenthOfMarch(2024, 3, 10);

}  // namespace

class TestRollForward : public QObject {
    Q_OBJECT
private slots:
    void februaryLength_data();
    void februaryLength();
    void updateMonthly_data();
    void updateMonthly();
    void updateAnnually_data();
    void updateAnnually();
    void adjustPastDate_data();
    void adjustPastDate();
    void unreadableTextThrows_data();
    void unreadableTextThrows();

    void updateAllRollsOnlySelfRenewingRows_data();
    void updateAllRollsOnlySelfRenewingRows();
    void updateAllWritesIntoSharedRecords();
    void updateAllSkipsUnreadableRowsAndRollsTheRest();
    void updateAllPadsToColumnCount();
    void updateAllOnEmptyList();
    void oldAnnualDateMovesOneYearPerPass();
};

namespace {

void addRuleColumns()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("renewal");
    QTest::addColumn<QString>("expectedRenewal");
    QTest::addColumn<QString>("expectedLastPayment");
}

}  // namespace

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
    QCOMPARE(CalendarDate::daysInMonth(year, 2), leap ? 29 : 28);
}

void TestRollForward::updateMonthly_data()
{
    addRuleColumns();
    QTest::newRow("day ahead stays") << TenthOfMarch << "03/20/2024" << "03/20/2024" << "02/20/2024";
    QTest::newRow("due today stays") << TenthOfMarch << "03/10/2024" << "03/10/2024" << "02/10/2024";
    QTest::newRow("day passed moves on") << TenthOfMarch << "03/05/2024" << "04/05/2024" << "03/05/2024";
    QTest::newRow("earlier month") << TenthOfMarch << "01/20/2024" << "03/20/2024" << "02/20/2024";
    QTest::newRow("later month of last year") << TenthOfMarch << "12/15/2023" << "04/15/2024" << "03/15/2024";
    QTest::newRow("later month of this year") << TenthOfMarch << "05/20/2024" << "04/20/2024" << "03/20/2024";
    QTest::newRow("stored year ignored") << TenthOfMarch << "03/20/1999" << "03/20/2024" << "02/20/2024";
    QTest::newRow("one-digit parts") << TenthOfMarch << "3/9/2023" << "04/09/2024" << "03/09/2024";

    const QDate midDecember(2024, 12, 15);
    QTest::newRow("December into January") << midDecember << "12/05/2024" << "01/05/2025" << "12/05/2024";
    QTest::newRow("November into December") << midDecember << "11/20/2024" << "12/20/2024" << "11/20/2024";
    QTest::newRow("late December keeps its year") << midDecember << "11/30/2024" << "12/30/2024" << "11/30/2024";

    // A day the month lacks falls on the month's last day.
    QTest::newRow("31st into leap February") << QDate(2024, 2, 15) << "01/31/2024" << "02/29/2024" << "01/31/2024";
    QTest::newRow("30th into common February") << QDate(2023, 2, 15) << "01/30/2023" << "02/28/2023" << "01/30/2023";
    QTest::newRow("29th into next common February") << QDate(2025, 1, 30) << "12/29/2024" << "02/28/2025" << "01/29/2025";
    QTest::newRow("31st after February") << TenthOfMarch << "01/31/2024" << "03/31/2024" << "02/29/2024";
    QTest::newRow("31st into April") << QDate(2024, 4, 10) << "03/31/2024" << "04/30/2024" << "03/31/2024";
    QTest::newRow("31st of December, November before") << QDate(2024, 12, 31) << "12/31/2024" << "12/31/2024" << "11/30/2024";
}

void TestRollForward::updateMonthly()
{
    QFETCH(QDate, today);
    QFETCH(QString, renewal);
    QFETCH(QString, expectedRenewal);
    QFETCH(QString, expectedLastPayment);
    const auto rolled = RollForward::UpdateMonthly(renewal.toStdString(), day(today));
    QCOMPARE(QString::fromStdString(rolled.renewal), expectedRenewal);
    QCOMPARE(QString::fromStdString(rolled.lastPayment), expectedLastPayment);
}

void TestRollForward::updateAnnually_data()
{
    addRuleColumns();
    QTest::newRow("tomorrow unchanged") << TenthOfMarch << "03/11/2024" << "03/11/2024" << "03/11/2023";
    QTest::newRow("today unchanged") << TenthOfMarch << "03/10/2024" << "03/10/2024" << "03/10/2023";
    QTest::newRow("last year moves a year") << TenthOfMarch << "03/09/2023" << "03/09/2024" << "03/09/2023";
    QTest::newRow("yesterday moves a year") << TenthOfMarch << "03/09/2024" << "03/09/2025" << "03/09/2024";
    QTest::newRow("two years old moves only one") << TenthOfMarch << "01/05/2022" << "01/05/2023" << "01/05/2022";
    QTest::newRow("one-digit parts") << TenthOfMarch << "3/9/2023" << "03/09/2024" << "03/09/2023";
    QTest::newRow("blanks around parts") << TenthOfMarch << " 3 / 9 / 2023 " << "03/09/2024" << "03/09/2023";

    QTest::newRow("late December keeps its year") << QDate(2024, 12, 15) << "12/30/2024" << "12/30/2024" << "12/30/2023";
    QTest::newRow("late December rolled") << QDate(2025, 12, 29) << "12/29/2024" << "12/29/2025" << "12/29/2024";

    // 29 February in a common year falls on 28 February.
    QTest::newRow("leap day rolled into common year") << QDate(2025, 3, 10) << "02/29/2024" << "02/28/2025" << "02/28/2024";
    QTest::newRow("leap day ahead, common year before") << QDate(2024, 2, 1) << "02/29/2024" << "02/29/2024" << "02/28/2023";
    QTest::newRow("2000 has a leap day") << QDate(2000, 2, 1) << "02/29/2000" << "02/29/2000" << "02/28/1999";
    QTest::newRow("2100 has none") << QDate(2100, 2, 1) << "02/29/2100" << "02/28/2100" << "02/28/2099";
}

void TestRollForward::updateAnnually()
{
    QFETCH(QDate, today);
    QFETCH(QString, renewal);
    QFETCH(QString, expectedRenewal);
    QFETCH(QString, expectedLastPayment);
    const auto rolled = RollForward::UpdateAnnually(renewal.toStdString(), day(today));
    QCOMPARE(QString::fromStdString(rolled.renewal), expectedRenewal);
    QCOMPARE(QString::fromStdString(rolled.lastPayment), expectedLastPayment);
}

void TestRollForward::adjustPastDate_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("dateText");
    QTest::addColumn<QDate>("expected");
    QTest::newRow("today") << TenthOfMarch << "03/10/2024" << QDate(2024, 3, 10);
    QTest::newRow("future") << TenthOfMarch << "07/04/2026" << QDate(2026, 7, 4);
    QTest::newRow("yesterday") << TenthOfMarch << "03/09/2024" << QDate(2025, 3, 9);
    QTest::newRow("still past after one year") << TenthOfMarch << "01/05/2022" << QDate(2023, 1, 5);
    QTest::newRow("one-digit parts") << TenthOfMarch << "3/9/2023" << QDate(2024, 3, 9);
    QTest::newRow("leap day") << QDate(2025, 1, 1) << "02/29/2024" << QDate(2025, 2, 28);
}

void TestRollForward::adjustPastDate()
{
    QFETCH(QDate, today);
    QFETCH(QString, dateText);
    QFETCH(QDate, expected);
    QCOMPARE(toQDate(RollForward::AdjustPastDate(dateText.toStdString(), day(today))), expected);
}

void TestRollForward::unreadableTextThrows_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");  // empty: any message

    const QString wrongForm = "Date must be MM/DD/YYYY";
    QTest::newRow("annual, dashes") << "annually" << "2024-03-09" << wrongForm;
    QTest::newRow("annual, four parts") << "annually" << "03/09/2024/1" << wrongForm;
    QTest::newRow("annual, no year") << "annually" << "03/09" << wrongForm;
    QTest::newRow("annual, empty") << "annually" << "" << wrongForm;
    QTest::newRow("adjust, dashes") << "adjust" << "2024-03-09" << wrongForm;
    QTest::newRow("annual, letters") << "annually" << "03/xx/2024" << "";
    QTest::newRow("annual, month 13") << "annually" << "13/09/2024" << "";
    QTest::newRow("annual, year 0") << "annually" << "03/09/0" << "";
    QTest::newRow("annual, day 0") << "annually" << "03/00/2024" << "";

    QTest::newRow("monthly, letters") << "monthly" << "abc" << "";
    QTest::newRow("monthly, dashes") << "monthly" << "2024-03-09" << "";
    QTest::newRow("monthly, empty") << "monthly" << "" << "";
    QTest::newRow("monthly, month 13") << "monthly" << "13/09/2024" << "";
    QTest::newRow("monthly, day 0") << "monthly" << "03/0/2024" << "";
    QTest::newRow("monthly, day 32") << "monthly" << "03/32/2024" << "";
    QTest::newRow("monthly, month not a number") << "monthly" << "x/09/2024" << "";
}

void TestRollForward::unreadableTextThrows()
{
    QFETCH(QString, rule);
    QFETCH(QString, text);
    QFETCH(QString, message);
    const std::string renewal = text.toStdString();
    try {
        if (rule == "monthly")
            RollForward::UpdateMonthly(renewal, day(TenthOfMarch));
        else if (rule == "annually")
            RollForward::UpdateAnnually(renewal, day(TenthOfMarch));
        else
            RollForward::AdjustPastDate(renewal, day(TenthOfMarch));
        QFAIL("no std::invalid_argument thrown");
    } catch (const std::invalid_argument& error) {
        if (!message.isEmpty())
            QCOMPARE(QString::fromUtf8(error.what()), message);
    }
}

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
    QTest::newRow("annual rolled") << "Annually" << "No" << "03/09/2022" << "03/09/2023" << "03/09/2023" << "03/09/2024" << true;
    QTest::newRow("monthly already current") << "Monthly" << "No" << "02/20/2024" << "03/20/2024" << "02/20/2024" << "03/20/2024" << false;
    QTest::newRow("annual already current") << "Annually" << "No" << "03/11/2023" << "03/11/2024" << "03/11/2023" << "03/11/2024" << false;
    QTest::newRow("renewal current, last payment stale") << "Monthly" << "No" << "01/20/2024" << "03/20/2024" << "02/20/2024" << "03/20/2024" << true;
    QTest::newRow("renewal rewritten in full form") << "Monthly" << "No" << "02/20/2024" << "3/20/2024" << "02/20/2024" << "03/20/2024" << true;
    QTest::newRow("expiring left alone") << "Monthly" << "Yes" << "02/05/2024" << "03/05/2024" << "02/05/2024" << "03/05/2024" << false;
    QTest::newRow("expires unchosen left alone") << "Monthly" << "-Choose-" << "02/05/2024" << "03/05/2024" << "02/05/2024" << "03/05/2024" << false;
    QTest::newRow("cycle unchosen left alone") << "-Choose-" << "No" << "02/05/2024" << "03/05/2024" << "02/05/2024" << "03/05/2024" << false;
    QTest::newRow("other cycle left alone") << "Weekly" << "No" << "02/05/2024" << "03/05/2024" << "02/05/2024" << "03/05/2024" << false;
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
    const auto outcome = RollForward::UpdateAll(records, NineColumns, day(TenthOfMarch));

    QCOMPARE(outcome.changed, changed);
    QVERIFY(outcome.skipped.empty());
    const SubscriptionRecord expected = *subscription("Netflix", "$9.99", c, expectedLastPayment.toStdString(),
                                                      expectedRenewal.toStdString(), e);
    QCOMPARE(text(records.front()->joined()), text(expected.joined()));
}

void TestRollForward::updateAllWritesIntoSharedRecords()
{
    RecordList master{subscription("Monthly one", "$5.00", "Monthly", "02/05/2024", "03/05/2024", "No"),
                      subscription("Annual one", "$50.00", "Annually", "03/09/2022", "03/09/2023", "No"),
                      subscription("Expiring", "$1.00", "Monthly", "02/05/2024", "03/05/2024", "Yes")};
    const RecordList before = master;
    const RecordList shownRows{master[2], master[0]};

    RollForward::UpdateAll(master, NineColumns, day(TenthOfMarch));

    QCOMPARE(master.size(), before.size());
    for (std::size_t i = 0; i < master.size(); ++i)
        QCOMPARE(master[i].get(), before[i].get());
    QCOMPARE(text(shownRows[1]->field(7)), QString("04/05/2024"));
    QCOMPARE(text(shownRows[1]->field(6)), QString("03/05/2024"));
    QCOMPARE(text(before[1]->field(7)), QString("03/09/2024"));
}

void TestRollForward::updateAllSkipsUnreadableRowsAndRollsTheRest()
{
    RecordList records{subscription("Good monthly", "$5.00", "Monthly", "02/05/2024", "03/05/2024", "No"),
                       subscription("Broken annual", "$9.00", "Annually", "03/09/2023", "2024-03-09", "No"),
                       subscription("Good annual", "$50.00", "Annually", "03/09/2022", "03/09/2023", "No"),
                       subscription("Broken monthly", "$7.00", "Monthly", "", "abc", "No")};
    const std::string brokenAnnual = records[1]->joined(), brokenMonthly = records[3]->joined();

    const auto outcome = RollForward::UpdateAll(records, NineColumns, day(TenthOfMarch));

    QCOMPARE(outcome.skipped, (std::vector<std::string>{"Broken annual", "Broken monthly"}));
    QVERIFY(outcome.changed);
    QCOMPARE(text(records[0]->field(7)), QString("04/05/2024"));
    QCOMPARE(text(records[2]->field(7)), QString("03/09/2024"));
    QCOMPARE(records[1]->joined(), brokenAnnual);
    QCOMPARE(records[3]->joined(), brokenMonthly);

    RecordList onlyBroken{subscription("Broken", "$1.00", "Monthly", "", "abc", "No")};
    const auto nothingRolled = RollForward::UpdateAll(onlyBroken, NineColumns, day(TenthOfMarch));
    QVERIFY(!nothingRolled.changed);
    QCOMPARE(nothingRolled.skipped.size(), std::size_t(1));
}

void TestRollForward::updateAllPadsToColumnCount()
{
    constexpr std::size_t TwelveColumns = 12;
    auto wide = std::make_shared<SubscriptionRecord>(SubscriptionRecord::fromLine(
        "Wide\tT\tP\tG\t$1.00\tMonthly\t02/05/2024\t03/05/2024\tNo\tx\ty\tz\textra\tmore"));
    RecordList records{std::make_shared<SubscriptionRecord>(SubscriptionRecord{"Name only"}),
                       subscription("Rolled", "$5.00", "Monthly", "02/05/2024", "03/05/2024", "No"), wide};

    RollForward::UpdateAll(records, TwelveColumns, day(TenthOfMarch));

    QCOMPARE(records[0]->size(), TwelveColumns);
    QCOMPARE(records[0]->joined(), "Name only" + std::string(11, '\t'));
    QCOMPARE(records[1]->size(), TwelveColumns);
    QCOMPARE(text(records[1]->field(7)), QString("04/05/2024"));
    QCOMPARE(text(records[1]->field(8)), QString("No"));
    QCOMPARE(records[2]->size(), std::size_t(14));
    QCOMPARE(text(records[2]->field(7)), QString("04/05/2024"));
    QCOMPARE(text(records[2]->field(13)), QString("more"));
}

void TestRollForward::updateAllOnEmptyList()
{
    RecordList records;
    const auto outcome = RollForward::UpdateAll(records, NineColumns, day(TenthOfMarch));
    QVERIFY(!outcome.changed);
    QVERIFY(outcome.skipped.empty());
    QVERIFY(records.empty());
}

void TestRollForward::oldAnnualDateMovesOneYearPerPass()
{
    RecordList records{subscription("Domain", "$12.00", "Annually", "01/05/2021", "01/05/2022", "No")};
    const QStringList expectedRenewals{"01/05/2023", "01/05/2024", "01/05/2025", "01/05/2025"};
    const QList<bool> expectedChanged{true, true, true, false};
    for (qsizetype pass = 0; pass < expectedRenewals.size(); ++pass) {
        const auto outcome = RollForward::UpdateAll(records, NineColumns, day(TenthOfMarch));
        QCOMPARE(outcome.changed, expectedChanged[pass]);
        QCOMPARE(text(records.front()->field(7)), expectedRenewals[pass]);
    }
    QCOMPARE(text(records.front()->field(6)), QString("01/05/2024"));
}

QTEST_APPLESS_MAIN(TestRollForward)
#include "tst_RollForward.moc"
