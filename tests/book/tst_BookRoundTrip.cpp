/*
 * Takes data files of awkward shapes through a full cycle: the bytes go to disk, one book loads
 * them and saves a copy, and a second book loads that copy. Two things must hold: the copy has
 * exactly the expected bytes, and both books hold the same fields. Loading moves passed renewal
 * dates forward, so both books share a fixed clock and the expected dates stay true on whatever
 * day the test runs.
 */
#include "../support/TestFiles.h"
#include "FixedClock.h"
#include "SubscriptionBook.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray normalRows(int count)
{
    QByteArray rows;
    for (int i = 0; i < count; ++i)
        rows += "Sub " + QByteArray::number(i) + "\tBill\tWeb\tCard\t$9.99\tMonthly\t02/10/2024\t03/10/2024\tYes\n";
    return rows;
}

// Each record becomes one line of bytes with a copy of its text, so the lists of two books can be
// compared by content.
QList<QByteArray> fieldsOf(const SubscriptionBook& book)
{
    QList<QByteArray> lines;
    for (const RecordPtr& record : book.SubsMasterData())
        lines.append(QByteArray::fromStdString(std::string(record->joined())));
    return lines;
}

}  // namespace

// Whatever the book saves, it loads back as the same fields, whatever the file's shape; and
// a file that needs no roll is written back as it was read, line ends aside.
class TestBookRoundTrip : public QObject {
    Q_OBJECT
private slots:
    void whatIsSavedLoadsBack_data();
    void whatIsSavedLoadsBack();

private:
    QTemporaryDir directory;
};

void TestBookRoundTrip::whatIsSavedLoadsBack_data()
{
    QTest::addColumn<QByteArray>("file");
    // An empty value stands for "same as the file", so a row cannot use it to expect an empty
    // copy.
    QTest::addColumn<QByteArray>("saved");  // empty: the file itself

    const QByteArray mark = "\xEF\xBB\xBF";
    const QByteArray wideLine = "Wide" + QByteArray(1'000'000, '\t') + "end\n";
    QTest::newRow("a line of a million tabs among normal rows") << normalRows(100) + wideLine + normalRows(100)
                                                                << QByteArray();
    // Holds a repeated note and words without a key; all must come back in this order, unmerged.
    const QByteArray extras = "\tx\tnote=two\\nlines\\tand \\x\turl=https://example.com\tends=01/31/2027"
                              "\tnotice=2 weeks\tremind=7,3,0\tpaid=01/05/2024 $1.00\tpaid=02/05/2024 $1.00"
                              "\tprice=01/01/2024 $1.00\tnote=again\tlast";
    QTest::newRow("fields after the ninth, known and unknown")
        << "Gym\tHealth\tClub\tCard\t$1.00\tMonthly\t02/05/2024\t03/05/2024\tYes" + extras + "\n" + normalRows(1)
        << QByteArray();
    // With the clock at 03/10/2024, 02/05 has passed and so has 03/05, so the monthly row moves
    // two steps, to 03/05 and 04/05. The row above has a passed date too, but its ninth field is
    // Yes and it stays.
    QTest::newRow("a rolled row keeps its fields after the ninth")
        << "Gym\tHealth\tClub\tCard\t$1.00\tMonthly\t01/05/2024\t02/05/2024\tNo" + extras + "\n"
        << "Gym\tHealth\tClub\tCard\t$1.00\tMonthly\t03/05/2024\t04/05/2024\tNo" + extras + "\n";
    QTest::newRow("short lines") << QByteArray("Gym\tBill\nName\n\n\tx\n") << QByteArray();
    QTest::newRow("a byte-order mark first") << mark + normalRows(2) << QByteArray();
    // No LF follows the CR, so it belongs to the field. The copy adds a second CR before the LF:
    // loading drops one as part of the line end and the field keeps its own.
    QTest::newRow("a last line ending in CR") << normalRows(1) + "Last\tBill\r" << normalRows(1) + "Last\tBill\r\r\n";
    const QByteArray longName(65 << 20, 'n');
    QTest::newRow("a 65 MiB line, LF") << longName + "\tBill\n" + normalRows(1) << QByteArray();
    QTest::newRow("a 65 MiB line, CRLF") << longName + "\tBill\r\n" + normalRows(1).replace("\n", "\r\n")
                                         << longName + "\tBill\n" + normalRows(1);
    // The roll writes its dates in full: the line grows, and still loads.
    QTest::newRow("a 65 MiB line whose date grows")
        << longName + "\tBill\tWeb\tCard\t$1.00\tMonthly\t1/5/2024\t2/5/2024\tNo\n"
        << longName + "\tBill\tWeb\tCard\t$1.00\tMonthly\t03/05/2024\t04/05/2024\tNo\n";
}

void TestBookRoundTrip::whatIsSavedLoadsBack()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, saved);
    const QString original = directory.filePath("original.msd"), copy = directory.filePath("saved.msd");
    TestFiles::Write(original, file);
    FixedClock clock({{2024, 3, 10}, 12 * 3600});

    SubscriptionBook book(clock);
    QVERIFY(book.Load(original).error.isEmpty());
    // Taken before the save, so this is what the first load made of the file, rolled dates
    // included.
    const QList<QByteArray> loaded = fieldsOf(book);
    book.Save(copy);
    QCOMPARE(TestFiles::Contents(copy), saved.isEmpty() ? file : saved);

    SubscriptionBook again(clock);
    const SubscriptionBook::LoadOutcome reloaded = again.Load(copy);
    QVERIFY2(reloaded.error.isEmpty(), qPrintable(reloaded.error));
    QCOMPARE(fieldsOf(again), loaded);
}

QTEST_APPLESS_MAIN(TestBookRoundTrip)
#include "tst_BookRoundTrip.moc"
