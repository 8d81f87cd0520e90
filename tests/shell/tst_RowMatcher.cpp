/*
 * Puts needles to RowMatcher and checks the answers against records built in memory, with no
 * window involved. A data table pairs each needle with a record's fields and the expected answer;
 * the test loads those fields into a new record and asks Matches. A second test hands a list of
 * shared records to Narrow and checks that what comes back are the same record objects in their
 * old order.
 */
#include "RowMatcher.h"

#include <QTest>

// What a typed text finds in a record, and what it leaves out: it must start a word.
class TestRowMatcher : public QObject {
    Q_OBJECT
private slots:
    void matchesAnyFieldIgnoringCaseAndAccents_data();
    void matchesAnyFieldIgnoringCaseAndAccents();
    void narrowKeepsTheOrderAndTheRecords();
};

void TestRowMatcher::matchesAnyFieldIgnoringCaseAndAccents_data()
{
    QTest::addColumn<QString>("needle");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("found");

    const QStringList netflix{"Netflix", "Streaming",  "Browser",    "Credit Card", "$15.49",
                              "Monthly", "02/18/2024", "03/18/2024", "No"};
    const QStringList cafe{"Café ☕", "Food", "Corner Shop", "Card", "€4.50", "Monthly"};
    QTest::newRow("empty needle") << "" << netflix << true;
    QTest::newRow("first field") << "Net" << netflix << true;
    QTest::newRow("other case") << "nEtFLIX" << netflix << true;
    QTest::newRow("a middle field") << "credit" << netflix << true;
    QTest::newRow("the last field") << "no" << QStringList{"Gym", "Fitness", "No"} << true;
    QTest::newRow("a date") << "03/18" << netflix << true;
    QTest::newRow("a cost") << "15.4" << netflix << true;
    QTest::newRow("absent") << "Hulu" << netflix << false;
    QTest::newRow("a later word") << "card" << netflix << true;
    QTest::newRow("inside a word") << "flix" << netflix << false;
    QTest::newRow("inside a later word") << "net" << QStringList{"Home Internet", "Bill"} << false;
    QTest::newRow("after punctuation") << "49" << netflix << true;
    // The text is in "$15.49", but the digit 1 stands right before it. Digits count as part of a
    // word just as letters do, whereas in the row above the dot lets "49" start one.
    QTest::newRow("inside a number") << "5.49" << netflix << false;
    QTest::newRow("a sign first matches anywhere") << ".49" << netflix << true;
    QTest::newRow("a sign first, beyond ASCII") << ".50" << cafe << true;
    // "in" first turns up twice inside "Printing", each time after a letter, and then at the start
    // of "Ink". A search that gave up after the first occurrence would miss it.
    QTest::newRow("a later occurrence starts a word") << "in" << QStringList{"Printing Ink"} << true;
    QTest::newRow("after a letter beyond ASCII") << "net" << QStringList{"Ænet"} << false;
    QTest::newRow("after a symbol beyond ASCII") << "net" << QStringList{"☕net"} << true;
    QTest::newRow("accented, inside a word") << "fe" << cafe << false;
    // "Netflix" and "Streaming" are neighbouring fields of this record, so a match may not run
    // from one field into the next.
    QTest::newRow("a tab never matches") << "Netflix\tStreaming" << netflix << false;
    QTest::newRow("a record without fields") << "a" << QStringList{} << false;
    QTest::newRow("plain finds accented") << "cafe" << cafe << true;
    QTest::newRow("accented finds accented") << "CAFÉ" << cafe << true;
    QTest::newRow("accented finds plain") << "shöp" << cafe << true;
    QTest::newRow("decomposed needle") << QString("cafe\u0301") << cafe << true;
    QTest::newRow("decomposed field") << "cafe" << QStringList{QString("Cafe\u0301")} << true;
    QTest::newRow("a symbol beyond ASCII") << "☕" << cafe << true;
    QTest::newRow("a currency sign") << "€4" << cafe << true;
    // The needle folds to a plain "e", which starts "Email"; "Hulu" has no such letter.
    QTest::newRow("an accent alone finds its letter") << "é" << QStringList{"Hulu", "Email"} << true;
    QTest::newRow("non-ASCII needle, ASCII fields") << "ø" << netflix << false;
    QTest::newRow("Greek upper and lower case") << "ΣΥΝΔΡΟΜΗ" << QStringList{"Συνδρομή"} << true;
    QTest::newRow("Cyrillic") << "музыка" << QStringList{"Яндекс Музыка"} << true;
    QTest::newRow("a letter that is no accent") << "o" << QStringList{"Øresund"} << false;
}

void TestRowMatcher::matchesAnyFieldIgnoringCaseAndAccents()
{
    QFETCH(QString, needle);
    QFETCH(QStringList, fields);
    QFETCH(bool, found);
    SubscriptionRecord record;
    // Keys follow the position in the list. An empty list sets nothing, which gives the record
    // without fields.
    for (qsizetype key = 0; key < fields.size(); ++key)
        record.setField(static_cast<std::size_t>(key), fields.at(key).toStdString());
    QCOMPARE(RowMatcher(needle).Matches(record), found);
}

void TestRowMatcher::narrowKeepsTheOrderAndTheRecords()
{
    const RecordList rows{std::make_shared<SubscriptionRecord>(SubscriptionRecord{"Water", "Bill"}),
                          std::make_shared<SubscriptionRecord>(SubscriptionRecord{"Netflix", "Streaming"}),
                          std::make_shared<SubscriptionRecord>(SubscriptionRecord{"Power", "Bill"})};
    // The lists compare by pointer, so copies of the records would fail here even with equal
    // texts.
    QCOMPARE(RowMatcher("bill").Narrow(rows), (RecordList{rows[0], rows[2]}));
    // A matcher made without a needle keeps every row, as the empty needle does above.
    QCOMPARE(RowMatcher().Narrow(rows), rows);
}

QTEST_APPLESS_MAIN(TestRowMatcher)
#include "tst_RowMatcher.moc"
