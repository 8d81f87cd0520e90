#include "Helpers.h"

#include <QTest>

class TestHelpers : public QObject {
    Q_OBJECT
private slots:
    void formatCost_data();
    void formatCost();
    void formatDate_data();
    void formatDate();
};

void TestHelpers::formatCost_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("dollar sign and blanks") << " $12.5 " << "$12.50";
    QTest::newRow("whole number") << "7" << "$7.00";
    QTest::newRow("rounds up") << "9.999" << "$10.00";
    QTest::newRow("zero") << "$0" << "$0.00";
    QTest::newRow("sign only") << "$" << "$0.00";
    QTest::newRow("empty") << "" << "$0.00";
    QTest::newRow("rounds down") << "$3.333" << "$3.33";
    QTest::newRow("letters") << "abc" << "$0.00";
    QTest::newRow("number then letters") << "12abc" << "$12.00";
    QTest::newRow("negative") << "-4.5" << "$-4.50";
    QTest::newRow("tiny negative") << "-0.001" << "$0.00";
    QTest::newRow("infinity is not a cost") << "inf" << "$0.00";
    QTest::newRow("huge") << "1e400" << "$0.00";
    QTest::newRow("leading point") << ".5" << "$0.50";
    QTest::newRow("plus sign") << "+3" << "$3.00";
}

void TestHelpers::formatCost()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(Helpers::FormatCost(input.toStdString())), expected);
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

QTEST_APPLESS_MAIN(TestHelpers)
#include "tst_Helpers.moc"
