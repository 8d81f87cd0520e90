/*
 * Runs CsvDate::Read over a table of texts, each paired with the date it must give, or with a null
 * QDate where it must give none.
 */
#include "CsvDate.h"

#include <QDate>
#include <QTest>

// The dates spreadsheet programs write into a CSV file, as the import reads them.
class TestCsvDate : public QObject {
    Q_OBJECT
private slots:
    void read_data();
    void read();
};

void TestCsvDate::read_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");  // null: unreadable

    QTest::newRow("two-digit year, as Calc saves it") << "12/28/26" << QDate(2026, 12, 28);
    // Two-digit years all land in 2000 to 2099, with no turning point that sends high ones back to
    // the 1900s: 00 is 2000 and 99 is 2099.
    QTest::newRow("two-digit year 00") << "1/1/00" << QDate(2000, 1, 1);
    QTest::newRow("two-digit year 99") << "12/31/99" << QDate(2099, 12, 31);
    QTest::newRow("one-digit month and day") << "1/5/2027" << QDate(2027, 1, 5);
    QTest::newRow("ISO") << "2027-01-05" << QDate(2027, 1, 5);
    QTest::newRow("blanks around") << " 3/5/26\t" << QDate(2026, 3, 5);
    QTest::newRow("leap day") << "02/29/2028" << QDate(2028, 2, 29);
    QTest::newRow("empty") << "" << QDate();
    QTest::newRow("no leap day") << "02/29/27" << QDate();
    QTest::newRow("month 13") << "13/01/26" << QDate();
    QTest::newRow("three-digit year") << "12/28/126" << QDate();
    QTest::newRow("year 0") << "1/5/0000" << QDate();
    QTest::newRow("ISO year 0") << "0000-01-05" << QDate();
    // The ISO form needs its month in two digits, unlike the form with slashes, where 1/5/2027 is
    // read.
    QTest::newRow("ISO with one-digit month") << "2027-1-05" << QDate();
    QTest::newRow("a fourth part") << "1/5/2027/1" << QDate();
    QTest::newRow("blanks inside") << "1/ 5/2027" << QDate();
    QTest::newRow("sign") << "+1/5/2027" << QDate();
    QTest::newRow("text") << "soon" << QDate();
}

void TestCsvDate::read()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    const auto read = CsvDate::Read(text.toStdString());
    // An empty result is turned into a null QDate, so one comparison covers both readable and
    // unreadable texts.
    QCOMPARE(read ? QDate(read->year, read->month, read->day) : QDate(), date);
}

QTEST_APPLESS_MAIN(TestCsvDate)
#include "tst_CsvDate.moc"
