/*
 * Checks the tab-separated record underneath: splitting a line into fields, changing and adding
 * fields by index, and joining them again. Indexes start at 0, and reading past the last field
 * gives an empty text, while writing there makes the record longer. Lines are compared byte for
 * byte after joining, so nothing may be lost or normalised on the way.
 */
#include "SubscriptionRecord.h"

#include <QTest>

#include <array>

class TestSubscriptionRecord : public QObject {
    Q_OBJECT
private slots:
    void lineSplitsAtEveryTab_data();
    void lineSplitsAtEveryTab();
    void setFieldGrowsAndKeepsOthers();
    void separatorsBecomeSpaces();
    void padToNeverShrinks();
};

void TestSubscriptionRecord::lineSplitsAtEveryTab_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("fields");
    // Splitting gives one field more than there are tabs, so even an empty line has one field.
    QTest::newRow("empty line is one empty key") << QByteArray("") << QStringList{""};
    QTest::newRow("consecutive tabs") << QByteArray("a\t\tc") << QStringList{"a", "", "c"};
    QTest::newRow("trailing tab") << QByteArray("a\t") << QStringList{"a", ""};
    QTest::newRow("leading tab") << QByteArray("\tb") << QStringList{"", "b"};
    QTest::newRow("nine fields, some empty") << QByteArray("Gym\tBill\t\t\t$12.50\tWeekly\t\t12/16/2026\tNo")
                                             << QStringList{"Gym", "Bill", "", "", "$12.50", "Weekly", "", "12/16/2026", "No"};
    // The last two bytes are not valid UTF-8. Decoding would hide a change to them, so it is the
    // comparison of the joined bytes that shows they are kept.
    QTest::newRow("utf-8 kept") << QByteArray("Caf\xc3\xa9\t\xff\xfe") << QStringList{"Café", QString::fromUtf8("\xff\xfe")};
}

void TestSubscriptionRecord::lineSplitsAtEveryTab()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, fields);
    const SubscriptionRecord record = SubscriptionRecord::fromLine(line.toStdString());
    QCOMPARE(record.size(), std::size_t(fields.size()));
    for (int k = 0; k < fields.size(); ++k) {
        const std::string_view field = record.field(k);
        QCOMPARE(QString::fromUtf8(field.data(), qsizetype(field.size())), fields.at(k));
    }
    QVERIFY(record.field(fields.size()).empty());
    QCOMPARE(QByteArray::fromStdString(std::string(record.joined())), line);

    // Read in one pass from any key, past the last one too: the same fields.
    for (std::size_t first = 0; first <= record.size(); ++first) {
        std::array<std::string_view, 4> some;
        // Filled beforehand so that a slot left unwritten is noticed. With two fields and first =
        // 1, slots 1 to 3 lie past the end and must be set to empty.
        some.fill("stale");
        record.fieldsFrom(first, some);
        for (std::size_t i = 0; i < some.size(); ++i)
            QCOMPARE(some[i], record.field(first + i));
    }
}

void TestSubscriptionRecord::setFieldGrowsAndKeepsOthers()
{
    SubscriptionRecord record{"Netflix", "Streaming"};
    // Writing index 4 of a two-field record creates the empty fields 2 and 3 as well, which gives
    // five in all.
    record.setField(4, "$9.99");
    QCOMPARE(record.size(), std::size_t(5));
    QCOMPARE(record.joined(), std::string("Netflix\tStreaming\t\t\t$9.99"));
    record.setField(1, "Bill");
    // Emptying a field does not remove it: the leading tab stays and the others keep their
    // indexes.
    record.setField(0, "");
    QCOMPARE(record.joined(), std::string("\tBill\t\t\t$9.99"));
    QVERIFY(!record.hasKey(5));
}

void TestSubscriptionRecord::separatorsBecomeSpaces()
{
    SubscriptionRecord record;
    // A tab or line feed inside a value would split the field or the line when read again, so each
    // becomes one space and the record still has one field.
    record.setField(0, "a\tb\nc\rd");
    QCOMPARE(record.size(), std::size_t(1));
    // A CR splits nothing: the data file keeps it.
    QCOMPARE(record.field(0), std::string_view("a b c\rd"));
}

void TestSubscriptionRecord::padToNeverShrinks()
{
    SubscriptionRecord record;
    // Three empty fields are joined by two tabs.
    record.padTo(3);
    QCOMPARE(record.joined(), std::string("\t\t"));
    record.setField(0, "x");
    // A width below the present size changes nothing. Only the later padTo(4) adds a field, after
    // the existing ones.
    record.padTo(2);
    QCOMPARE(record.size(), std::size_t(3));
    record.padTo(4);
    QCOMPARE(record.joined(), std::string("x\t\t\t"));
}

QTEST_APPLESS_MAIN(TestSubscriptionRecord)
#include "tst_SubscriptionRecord.moc"
