/*
 * Checks MoneyText() with one amount and currency sign per row: two decimals, commas between
 * thousands, and a minus that stands before the sign.
 */
#include "MoneyText.h"

#include <QTest>

// Amounts grouped in thousands after their currency's sign, a minus before both.
class TestMoneyText : public QObject {
    Q_OBJECT
private slots:
    void writesTheAmountAfterItsSign_data();
    void writesTheAmountAfterItsSign();
};

void TestMoneyText::writesTheAmountAfterItsSign_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QString>("text");
    QTest::newRow("dollars") << 1249.99 << "$" << "$1,249.99";
    QTest::newRow("negative euros") << -1234.5 << "€" << "-€1,234.50";
    QTest::newRow("rupees, grouped in thousands") << 1234567.0 << "₹" << "₹1,234,567.00";
    // The minus depends on the rounded amount, not on the raw one: -0.004 becomes 0.00 and loses
    // it, while -0.006 in the next row becomes 0.01 and keeps it.
    QTest::newRow("a minus that rounds to nothing") << -0.004 << "£" << "£0.00";
    QTest::newRow("a minus that rounds to a cent") << -0.006 << "£" << "-£0.01";
}

void TestMoneyText::writesTheAmountAfterItsSign()
{
    QFETCH(double, amount);
    QFETCH(QString, currency);
    QFETCH(QString, text);
    QCOMPARE(MoneyText(amount, currency), text);
}

// No widget is created, so the test runs without a graphical session.
QTEST_GUILESS_MAIN(TestMoneyText)
#include "tst_MoneyText.moc"
