/*
 * Checks how Helpers turns typed amounts, costs and dates into values and text. The slots come in
 * pairs: the one ending in _data fills a table, and its partner runs once for each row and
 * compares the answer with it. Reading and writing amounts are tested apart and then joined in the
 * cost rows, where typed text comes back as a currency sign and two decimals. Text such as abc has
 * to yield an empty optional, not a zero.
 */
#include "Helpers.h"

#include <QTest>

#include <limits>

class TestHelpers : public QObject {
    Q_OBJECT
private slots:
    void readAmount_data();
    void readAmount();
    void formatAmount_data();
    void formatAmount();
    void formatCost_data();
    void formatCost();
    void formatDate_data();
    void formatDate();
};

void TestHelpers::readAmount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<double>("amount");
    QTest::newRow("plain") << "25.00" << true << 25.0;
    QTest::newRow("whole number") << "7" << true << 7.0;
    QTest::newRow("leading point") << ".5" << true << 0.5;
    QTest::newRow("trailing point") << "5." << true << 5.0;
    QTest::newRow("leading zeros") << "007.50" << true << 7.5;
    QTest::newRow("dollar sign") << "$12.50" << true << 12.5;
    QTest::newRow("blanks around") << " \t$9.99 \n" << true << 9.99;
    QTest::newRow("blanks after the sign") << "$ 12.50" << true << 12.5;
    // The cent, pound, currency and yen signs sit side by side from U+00A2 to U+00A5, so these
    // rows cover that run from end to end. The broken bar at U+00A6 further down must be refused.
    QTest::newRow("cent sign") << "¢75" << true << 75.0;
    QTest::newRow("pound sign") << "£3.50" << true << 3.5;
    QTest::newRow("currency sign") << "¤1" << true << 1.0;
    QTest::newRow("yen sign") << "¥12.50" << true << 12.5;
    QTest::newRow("euro sign") << "€5.00" << true << 5.0;
    QTest::newRow("first of the currency block") << "\u20A08" << true << 8.0;
    QTest::newRow("last of the currency block") << "\u20CF8" << true << 8.0;
    QTest::newRow("negative") << "-4.5" << true << -4.5;
    QTest::newRow("negative after the sign") << "$-4.50" << true << -4.5;
    // One minus may stand on either side of the currency sign, with blanks between the two, but a
    // second minus is refused even when the sign parts them.
    QTest::newRow("negative before the sign") << "-$4.50" << true << -4.5;
    QTest::newRow("negative before the euro sign, blanks") << " - € 4,50" << true << -4.5;
    QTest::newRow("two minus signs") << "--$4.50" << false << 0.0;
    QTest::newRow("minus on both sides of the sign") << "-$-4.50" << false << 0.0;
    QTest::newRow("plus sign") << "+3" << true << 3.0;

    QTest::newRow("grouped") << "1,249.99" << true << 1249.99;
    QTest::newRow("grouped with sign") << "$1,249.99" << true << 1249.99;
    QTest::newRow("grouped twice") << "1,234,567" << true << 1234567.0;
    QTest::newRow("grouped negative") << "-1,000" << true << -1000.0;
    QTest::newRow("grouped with euro sign") << "€12,345.5" << true << 12345.5;
    // A comma is grouping when the first group has one to three digits and the later ones exactly
    // three. Otherwise a single comma with exactly two digits behind it is a decimal comma: 12,34
    // reads as 12.34, while 12,3 and 1,234,56 fit neither pattern.
    QTest::newRow("groups not in threes") << "1,2,3" << false << 0.0;
    QTest::newRow("decimal comma") << "12,34" << true << 12.34;
    QTest::newRow("decimal comma after zero") << "0,50" << true << 0.5;
    QTest::newRow("decimal comma, negative, euro sign") << "€ -9,99" << true << -9.99;
    QTest::newRow("decimal comma with one decimal") << "12,3" << false << 0.0;
    QTest::newRow("decimal comma and a point") << "1.234,56" << false << 0.0;
    QTest::newRow("decimal comma after grouping") << "1,234,56" << false << 0.0;
    // A lone zero cannot open a grouped number, and three digits are not decimals after a comma,
    // so reading this as 123 or as 0.123 would be a guess.
    QTest::newRow("three digits after zero") << "0,123" << false << 0.0;
    QTest::newRow("group of four") << "1,2345" << false << 0.0;
    QTest::newRow("first group of four") << "1234,567" << false << 0.0;
    QTest::newRow("comma first") << ",123" << false << 0.0;
    QTest::newRow("comma last") << "1,234," << false << 0.0;
    QTest::newRow("two commas") << "1,,234" << false << 0.0;
    QTest::newRow("comma in the decimals") << "1.234,567" << false << 0.0;
    QTest::newRow("blank as grouping") << "1 234" << false << 0.0;

    QTest::newRow("largest") << "1,000,000,000,000" << true << 1e12;
    QTest::newRow("largest negative") << "-1000000000000.00" << true << -1e12;
    // Doubles near 1e12 lie about 0.0001 apart, so the extra cent survives in the number and the
    // limit, which is itself allowed, can be tested to the cent.
    QTest::newRow("a cent beyond the largest") << "1000000000000.01" << false << 0.0;
    QTest::newRow("a cent beyond the largest, negative") << "$-1,000,000,000,000.01" << false << 0.0;
    QTest::newRow("ten times the largest") << "10000000000000" << false << 0.0;
    QTest::newRow("beyond any double") << QString(400, '9') << false << 0.0;

    QTest::newRow("exponent") << "1e3" << false << 0.0;
    QTest::newRow("exponent after decimals") << "$1.5E2" << false << 0.0;
    QTest::newRow("infinity") << "inf" << false << 0.0;
    QTest::newRow("not a number") << "nan" << false << 0.0;
    QTest::newRow("hex") << "0x10" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blanks") << "   " << false << 0.0;
    QTest::newRow("sign only") << "$" << false << 0.0;
    QTest::newRow("point only") << "$." << false << 0.0;
    QTest::newRow("minus only") << "-" << false << 0.0;
    QTest::newRow("two signs") << "+-3" << false << 0.0;
    QTest::newRow("blank after minus") << "- 3" << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("number then letters") << "12abc" << false << 0.0;
    QTest::newRow("two currency signs") << "$$5" << false << 0.0;
    QTest::newRow("sign after the number") << "5$" << false << 0.0;
    QTest::newRow("sign beside the yen is no currency") << "¦12.50" << false << 0.0;
    QTest::newRow("just past the currency block") << "\u20D08" << false << 0.0;
}

void TestHelpers::readAmount()
{
    QFETCH(QString, text);
    QFETCH(bool, readable);
    QFETCH(double, amount);
    const std::optional<double> read = Helpers::ReadAmount(text.toStdString());
    QCOMPARE(read.has_value(), readable);
    // The 0.0 in the refused rows is a filler and is not compared, since an empty optional must
    // not be dereferenced. QCOMPARE leaves the slot on a mismatch, so this line is reached only
    // when both sides agree on readability.
    if (readable)
        QCOMPARE(*read, amount);
}

void TestHelpers::formatAmount_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no grouping") << 1249.99 << "1249.99";
    QTest::newRow("largest") << 1e12 << "1000000000000.00";
    QTest::newRow("negative") << -4.5 << "-4.50";
    // Rounded to two decimals, -0.001 would print as -0.00, so the row pins that the minus goes
    // when nothing but zeros remains.
    QTest::newRow("tiny negative") << -0.001 << "0.00";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "0.00";
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << "0.00";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "0.00";
}

void TestHelpers::formatAmount()
{
    QFETCH(double, amount);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(Helpers::FormatAmount(amount)), expected);
}

void TestHelpers::formatCost_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");  // empty: not an amount, refused
    QTest::newRow("dollar sign and blanks") << " $12.5 " << "$12.50";
    QTest::newRow("whole number") << "7" << "$7.00";
    QTest::newRow("rounds up") << "9.999" << "$10.00";
    QTest::newRow("zero") << "$0" << "$0.00";
    // Here a missing number means a cost of zero, although ReadAmount refuses the same texts.
    // Without a sign the dollar is used; a sign standing alone is kept.
    QTest::newRow("sign only") << "$" << "$0.00";
    QTest::newRow("sign and blanks only") << " $  " << "$0.00";
    QTest::newRow("empty") << "" << "$0.00";
    QTest::newRow("rounds down") << "$3.333" << "$3.33";
    QTest::newRow("letters") << "abc" << "";
    QTest::newRow("number then letters") << "12abc" << "";
    QTest::newRow("negative") << "-4.5" << "$-4.50";
    // The minus moves behind the currency sign, so -€4.5 is stored as €-4.50, an order that
    // ReadAmount accepts too.
    QTest::newRow("negative before the sign") << "-€4.5" << "€-4.50";
    QTest::newRow("tiny negative") << "-0.001" << "$0.00";
    QTest::newRow("infinity is not a cost") << "inf" << "";
    QTest::newRow("huge") << "1e400" << "";
    QTest::newRow("beyond the largest") << "$10,000,000,000,000" << "";
    QTest::newRow("leading point") << ".5" << "$0.50";
    QTest::newRow("plus sign") << "+3" << "$3.00";
    QTest::newRow("grouping is not written") << "$1,249.99" << "$1249.99";
    QTest::newRow("grouped without sign") << "1,249.99" << "$1249.99";
    QTest::newRow("decimal comma") << "12,34" << "$12.34";
    // The sign typed is the sign stored.
    QTest::newRow("euro sign kept") << "€9,99" << "€9.99";
    QTest::newRow("pound sign, blanks after it") << "£ 1,200" << "£1200.00";
    QTest::newRow("rupee sign alone") << "₹" << "₹0.00";
    QTest::newRow("sign after the number is no sign") << "9.99€" << "";
}

void TestHelpers::formatCost()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    const std::optional<std::string> cost = Helpers::FormatCost(input.toStdString());
    QCOMPARE(cost.has_value(), !expected.isEmpty());
    if (cost)
        QCOMPARE(QString::fromStdString(*cost), expected);
}

void TestHelpers::formatDate_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("expected");
    QTest::newRow("leading zeros") << 2026 << 1 << 5 << "01/05/2026";
    QTest::newRow("end of century") << 1999 << 12 << 31 << "12/31/1999";
    QTest::newRow("leap day") << 2024 << 2 << 29 << "02/29/2024";
    QTest::newRow("four-digit year") << 987 << 3 << 7 << "03/07/0987";
}

void TestHelpers::formatDate()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(Helpers::FormatDate({year, month, day})), expected);
}

// No application object is created. The moc include below is needed because a class with Q_OBJECT
// is declared in a .cpp file.
QTEST_APPLESS_MAIN(TestHelpers)
#include "tst_Helpers.moc"
