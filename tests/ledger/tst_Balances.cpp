#include "Balances.h"
#include "Helpers.h"
#include "LedgerFixtures.h"

#include <QTest>

using namespace LedgerFixtures;

namespace {

constexpr int TwoPm = 14 * 3600;
const LocalDateTime TenthOfMarchAfternoon{{2024, 3, 10}, TwoPm};

// A row that both totals count at TenthOfMarchAfternoon.
RecordPtr countedInBoth(std::string_view name, std::string_view cost)
{
    return subscription(name, cost, "Monthly", "02/20/2024", "03/20/2024", "No");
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
};

void TestBalances::rowContribution_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("secondsOfDay");
    QTest::addColumn<QString>("renewal");
    QTest::addColumn<QString>("expires");
    QTest::addColumn<bool>("stillDue");
    QTest::addColumn<bool>("dueNext");

    const QDate march10(2024, 3, 10);
    QTest::newRow("later this month, renews") << march10 << TwoPm << "03/20/2024" << "No" << true << true;
    QTest::newRow("later this month, expires") << march10 << TwoPm << "03/20/2024" << "Yes" << true << false;
    QTest::newRow("last of month, expires") << march10 << TwoPm << "03/31/2024" << "Yes" << true << false;
    QTest::newRow("today after midnight") << march10 << TwoPm << "03/10/2024" << "No" << false << false;
    QTest::newRow("yesterday") << march10 << TwoPm << "03/09/2024" << "No" << false << false;
    QTest::newRow("first of next month, renews") << march10 << TwoPm << "04/01/2024" << "No" << false << true;
    QTest::newRow("first of next month, expires") << march10 << TwoPm << "04/01/2024" << "Yes" << false << false;
    QTest::newRow("mid next month, expires") << march10 << TwoPm << "04/15/2024" << "Yes" << false << true;
    QTest::newRow("last of next month, renews") << march10 << TwoPm << "04/30/2024" << "No" << false << true;
    QTest::newRow("month after next") << march10 << TwoPm << "05/01/2024" << "No" << false << false;

    QTest::newRow("today at midnight") << march10 << 0 << "03/10/2024" << "No" << true << false;
    QTest::newRow("today a second after midnight") << march10 << 1 << "03/10/2024" << "No" << false << false;
    QTest::newRow("expires unchosen, this month") << march10 << TwoPm << "03/20/2024" << "-Choose-" << true << false;
    QTest::newRow("expires unchosen, next month") << march10 << TwoPm << "04/15/2024" << "-Choose-" << false << false;
    QTest::newRow("parts after the third ignored") << march10 << TwoPm << "03/20/2024/x" << "No" << true << true;

    const QDate december15(2024, 12, 15);
    QTest::newRow("December, later this month") << december15 << TwoPm << "12/20/2024" << "No" << true << true;
    QTest::newRow("December, January renews") << december15 << TwoPm << "01/10/2025" << "No" << false << true;
    QTest::newRow("December, January expires") << december15 << TwoPm << "01/10/2025" << "Yes" << false << true;
    QTest::newRow("December, January of this year") << december15 << TwoPm << "01/10/2024" << "No" << false << false;
    QTest::newRow("December, February") << december15 << TwoPm << "02/01/2025" << "No" << false << false;
}

void TestBalances::rowContribution()
{
    QFETCH(QDate, today);
    QFETCH(int, secondsOfDay);
    QFETCH(QString, renewal);
    QFETCH(QString, expires);
    QFETCH(bool, stillDue);
    QFETCH(bool, dueNext);

    const RecordList rows{
        subscription("Row", "$10.00", "Monthly", "", renewal.toStdString(), expires.toStdString())};
    const Balances totals = Balances::Calculate(rows, {day(today), secondsOfDay});

    QCOMPARE(totals.stillDue, stillDue ? 10.0 : 0.0);
    QCOMPARE(totals.dueNext, dueNext ? 10.0 : 0.0);
    QVERIFY(totals.skipped.empty());
}

void TestBalances::costReadAsWritten_data()
{
    QTest::addColumn<QString>("cost");
    QTest::addColumn<double>("amount");
    QTest::newRow("dollar sign") << "$10.00" << 10.0;
    QTest::newRow("no sign keeps its first digit") << "25.00" << 25.0;
    QTest::newRow("euro sign") << "€5.00" << 5.0;
    QTest::newRow("pound sign") << "£3.50" << 3.5;
    QTest::newRow("yen sign") << "¥12.50" << 12.5;
    QTest::newRow("rupee sign") << "₹3.00" << 3.0;
    QTest::newRow("blanks around") << " $9.99 " << 9.99;
    QTest::newRow("zero") << "$0" << 0.0;
    QTest::newRow("grouped") << "$1,249.99" << 1249.99;
    QTest::newRow("grouped without sign") << "1,249.99" << 1249.99;
    QTest::newRow("grouped twice, euro sign") << "€1,234,567.50" << 1234567.5;
    QTest::newRow("negative") << "$-5.00" << -5.0;
    QTest::newRow("largest") << "$1,000,000,000,000" << 1e12;
}

void TestBalances::costReadAsWritten()
{
    QFETCH(QString, cost);
    QFETCH(double, amount);
    const Balances totals = Balances::Calculate({countedInBoth("Row", cost.toStdString())}, TenthOfMarchAfternoon);
    QCOMPARE(totals.stillDue, amount);
    QCOMPARE(totals.dueNext, amount);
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
    QTest::newRow("month 13") << "13/01/2024" << "$10.00" << true;
    QTest::newRow("empty date") << "" << "$10.00" << false;
    QTest::newRow("cost in words") << "03/20/2024" << "ten" << true;
    QTest::newRow("sign only") << "03/20/2024" << "$" << true;
    QTest::newRow("empty cost") << "03/20/2024" << "" << false;
    QTest::newRow("letters after the number") << "03/20/2024" << "$12abc" << true;
    QTest::newRow("sign beside the yen is no currency") << "03/20/2024" << "¦12.50" << true;
    QTest::newRow("decimal comma") << "03/20/2024" << "$12,34" << true;
    QTest::newRow("groups not in threes") << "03/20/2024" << "1,2,3" << true;
    QTest::newRow("exponent") << "03/20/2024" << "$1e3" << true;
    QTest::newRow("a cent beyond the largest") << "03/20/2024" << "$1,000,000,000,000.01" << true;
    QTest::newRow("year 10000") << "03/20/10000" << "$10.00" << true;
}

void TestBalances::unreadableRowSkippedAndNamed()
{
    QFETCH(QString, renewal);
    QFETCH(QString, cost);
    QFETCH(bool, named);
    const RecordList rows{
        countedInBoth("First", "$1.00"),
        subscription("Broken", cost.toStdString(), "Monthly", "", renewal.toStdString(), "No"),
        countedInBoth("Last", "$2.00"),
    };
    const Balances totals = Balances::Calculate(rows, TenthOfMarchAfternoon);
    QCOMPARE(totals.stillDue, 3.0);
    QCOMPARE(totals.dueNext, 3.0);
    QCOMPARE(names(totals.skipped), named ? QStringList{"Broken"} : QStringList{});
}

void TestBalances::costsBeyondTheLargestStayOut_data()
{
    QTest::addColumn<QString>("cost");
    QTest::newRow("10^308 in digits") << "$1" + QString(308, '0');  // two of them overflow a double
    QTest::newRow("beyond any double") << "$" + QString(400, '9');
    QTest::newRow("10^308 as exponent") << "1e308";
}

void TestBalances::costsBeyondTheLargestStayOut()
{
    QFETCH(QString, cost);
    const RecordList rows{
        countedInBoth("First huge", cost.toStdString()),
        countedInBoth("Ordinary", "$2.50"),
        countedInBoth("Second huge", cost.toStdString()),
    };
    const Balances totals = Balances::Calculate(rows, TenthOfMarchAfternoon);
    QCOMPARE(totals.stillDue, 2.5);
    QCOMPARE(totals.dueNext, 2.5);
    QCOMPARE(names(totals.skipped), (QStringList{"First huge", "Second huge"}));
}

void TestBalances::centsAddUp()
{
    const Balances totals =
        Balances::Calculate({countedInBoth("Ten", "$0.10"), countedInBoth("Twenty", "$0.20")}, TenthOfMarchAfternoon);
    QCOMPARE(QString::fromStdString(Helpers::FormatAmount(totals.stillDue)), QString("0.30"));
    QCOMPARE(QString::fromStdString(Helpers::FormatAmount(totals.dueNext)), QString("0.30"));
}

void TestBalances::emptyList()
{
    const Balances totals = Balances::Calculate({}, TenthOfMarchAfternoon);
    QCOMPARE(QString::fromStdString(Helpers::FormatAmount(totals.stillDue)), QString("0.00"));
    QCOMPARE(QString::fromStdString(Helpers::FormatAmount(totals.dueNext)), QString("0.00"));
    QVERIFY(totals.skipped.empty());
}

QTEST_APPLESS_MAIN(TestBalances)
#include "tst_Balances.moc"
