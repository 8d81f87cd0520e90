/*
 * Checks the CSV text that CsvWriter makes, byte by byte, and then that CsvReader turns such text
 * back into equal records. Expected output is put together from a fixed mark, a header line and
 * the rows, so a changed separator, quote or line ending shows up as a difference. Some records
 * come from a list of fields through record(), others from a tab-separated line through fromLine,
 * which lets a test put in control characters and named fields. The last test takes a whole book
 * through a CSV file and then through a data file, with the same fixed clock for each book.
 */
#include "../support/RecordTexts.h"
#include "../support/TestFiles.h"
#include "CsvReader.h"
#include "CsvWriter.h"
#include "FixedClock.h"
#include "SubscriptionBook.h"
#include "SubscriptionExtras.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray ByteOrderMark = "\xEF\xBB\xBF";
// The header when no record has anything to show beyond the nine fields. The test of the fields
// after the ninth spells out a longer one, because the writer then adds seven columns.
const QByteArray HeaderLine =
    "Name,Type,Platform,Payment Gateway,Cost,Billing Cycle,Last Payment Date,Auto Renews,Expires\r\n";

RecordPtr record(std::initializer_list<std::string_view> fields)
{
    return std::make_shared<SubscriptionRecord>(fields);
}

QByteArray textOf(const RecordList& records)
{
    return QByteArray::fromStdString(CsvWriter::Text(records));
}

// Turns the records into plain texts so that two books compare by content. The record lists hold
// shared pointers, which differ between books even when the fields are equal.
QList<QStringList> textsOf(const SubscriptionBook& book)
{
    QList<QStringList> texts;
    for (const RecordPtr& record : book.SubsMasterData())
        texts.append(RecordTexts(*record));
    return texts;
}

}  // namespace

// Writing CSV files that spreadsheet programs and our own reader take back unchanged.
class TestCsvWriter : public QObject {
    Q_OBJECT
private slots:
    void startsWithTheMarkAndTheHeader();
    // Qt Test runs a slot ending in _data first, to fill the rows for the slot of the same name,
    // and then runs that slot once for each row. The two names have to change together.
    void quotesOnlyWhatNeedsIt_data();
    void quotesOnlyWhatNeedsIt();
    void guardsWhatASpreadsheetWouldRun_data();
    void guardsWhatASpreadsheetWouldRun();
    void writesNineFieldsWhateverTheKeys();
    void writesTheFieldsAfterTheNinthAsColumns();
    void fieldsAfterTheNinthComeBack();
    void bookComesBackThroughAFile();
};

void TestCsvWriter::startsWithTheMarkAndTheHeader()
{
    // With no records the mark and the header are still written, and no empty row follows them.
    QCOMPARE(textOf({}), ByteOrderMark + HeaderLine);
    QCOMPARE(textOf({record({"Netflix", "Streaming", "Browser", "Credit Card", "$15.49", "Monthly", "02/18/2024",
                             "03/18/2024", "No"})}),
             ByteOrderMark + HeaderLine
                 + "Netflix,Streaming,Browser,Credit Card,$15.49,Monthly,02/18/2024,03/18/2024,No\r\n");
}

void TestCsvWriter::quotesOnlyWhatNeedsIt_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("plain") << QByteArray("Netflix") << QByteArray("Netflix");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("comma") << QByteArray("Hulu, Live") << QByteArray("\"Hulu, Live\"");
    QTest::newRow("quotes doubled") << QByteArray("Say \"hi\"") << QByteArray("\"Say \"\"hi\"\"\"");
    // One quote comes out as four: the character doubled, and one more at each end.
    QTest::newRow("lone quote") << QByteArray("\"") << QByteArray("\"\"\"\"");
    QTest::newRow("carriage return") << QByteArray("a\rb") << QByteArray("\"a\rb\"");
    // A blank at either end is enough to call for quotes, with no comma or quote in the field.
    QTest::newRow("leading blank") << QByteArray(" Gym") << QByteArray("\" Gym\"");
    QTest::newRow("trailing blank") << QByteArray("Gym ") << QByteArray("\"Gym \"");
    QTest::newRow("semicolon") << QByteArray("a;b") << QByteArray("a;b");
    // UTF-8 bytes go through as they are, and a blank inside the text does not call for quotes.
    QTest::newRow("non-ASCII") << QByteArray("Caf\xC3\xA9 \xE2\x98\x95") << QByteArray("Caf\xC3\xA9 \xE2\x98\x95");
}

void TestCsvWriter::quotesOnlyWhatNeedsIt()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, written);
    auto named = std::make_shared<SubscriptionRecord>();
    // Through fromLine, so the carriage return stays as a hand-edited file may hold it.
    *named = SubscriptionRecord::fromLine(name.toStdString());
    // The name is the first of nine fields, so eight commas follow it for the eight empty ones.
    QCOMPARE(textOf({named}), ByteOrderMark + HeaderLine + written + ",,,,,,,,\r\n");
}

void TestCsvWriter::guardsWhatASpreadsheetWouldRun_data()
{
    QTest::addColumn<QByteArray>("cost");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("equals") << QByteArray("=3*3") << QByteArray("'=3*3");
    QTest::newRow("plus") << QByteArray("+1") << QByteArray("'+1");
    QTest::newRow("minus") << QByteArray("-5.00") << QByteArray("'-5.00");
    QTest::newRow("at") << QByteArray("@SUM(A1)") << QByteArray("'@SUM(A1)");
    // The apostrophe belongs to the field's text, so it ends up inside the quotes that the
    // carriage return calls for.
    QTest::newRow("carriage return, quoted") << QByteArray("\r=1") << QByteArray("\"'\r=1\"");
    QTest::newRow("a formula with quotes")
        << QByteArray("=HYPERLINK(\"http://example.org/?\"&B2,\"Click\")")
        << QByteArray("\"'=HYPERLINK(\"\"http://example.org/?\"\"&B2,\"\"Click\"\")\"");
    // An apostrophe that stands before a formula gets a second one. Otherwise =1 and '=1 would
    // both be written as '=1, and a reader could not tell them apart.
    QTest::newRow("already an apostrophe before a formula") << QByteArray("'=1") << QByteArray("''=1");
    QTest::newRow("an apostrophe before text") << QByteArray("'Tis") << QByteArray("'Tis");
    QTest::newRow("a sign inside") << QByteArray("1+2=3") << QByteArray("1+2=3");
}

// In the cost column, which a hand-edited file fills as freely as the name.
void TestCsvWriter::guardsWhatASpreadsheetWouldRun()
{
    QFETCH(QByteArray, cost);
    QFETCH(QByteArray, written);
    // The four tabs in the line below end the name and three empty fields, which puts the cost in
    // the fifth field, index 4.
    auto costing = std::make_shared<SubscriptionRecord>();
    // Through fromLine, so the carriage return stays as a hand-edited file may hold it.
    *costing = SubscriptionRecord::fromLine(("A\t\t\t\t" + cost).toStdString());
    QCOMPARE(textOf({costing}), ByteOrderMark + HeaderLine + "A,,,," + written + ",,,,\r\n");
}

void TestCsvWriter::writesNineFieldsWhateverTheKeys()
{
    // Keys beyond the nine belong to no column of the list.
    const QByteArray text = textOf({record({"Short", "Bill"}),
                                    record({"Long", "", "", "", "$1.00", "", "", "", "No", "extra", "more"})});
    // Short has two fields and is filled up with seven empty ones; Long has eleven and loses its
    // last two.
    QCOMPARE(text, ByteOrderMark + HeaderLine + "Short,Bill,,,,,,,\r\nLong,,,,$1.00,,,,No\r\n");
}

void TestCsvWriter::writesTheFieldsAfterTheNinthAsColumns()
{
    // Named fields in one record widen the whole table: Plain has none, yet its row must end in
    // seven more empty columns to match the header.
    const QByteArray text = textOf(
        {record({"Plain", "", "", "", "$1.00", "", "", "", "No"}),
         std::make_shared<SubscriptionRecord>(SubscriptionRecord::fromLine(
             "Gym\t\t\t\t$30.00\tMonthly\t\t\tNo\textra\tnote=Two\\nlines, \\\"quoted\\\"\tpaid=12/18/2026 $30.00"
             "\tnote=second\turl==cheap\tremind=off\tends=06/30/2027\tnotice=2 weeks\tprice=01/01/2026 $25\t"
             "paid=01/18/2027 $30.00"))});
    // In the Gym row the first note wins over the second, its \n becomes a real line break, both
    // payments share one cell on separate lines, and $25 is written as $25.00. The address is what
    // follows the first equals sign, =cheap, so it needs the apostrophe too.
    QCOMPARE(text, ByteOrderMark
                       + "Name,Type,Platform,Payment Gateway,Cost,Billing Cycle,Last Payment Date,Auto Renews,Expires,"
                         "Notes,Web Address,Ends,Notice,Reminders,Payments,Prices\r\n"
                         "Plain,,,,$1.00,,,,No,,,,,,,\r\n"
                         "Gym,,,,$30.00,Monthly,,,No,\"Two\nlines, \\\"\"quoted\\\"\"\",'=cheap,06/30/2027,2 weeks,off,"
                         "\"12/18/2026 $30.00\n01/18/2027 $30.00\",01/01/2026 $25.00\r\n");
}

// Every field after the ninth that the list knows, through the CSV text and back; fields
// it does not know have no column.
void TestCsvWriter::fieldsAfterTheNinthComeBack()
{
    // The notes hold escaped tabs, line breaks and backslashes, and a start that the writer guards
    // (- after a tab, or +), so escaping, quoting and guarding all have to be undone in the right
    // order.
    const RecordList written{
        std::make_shared<SubscriptionRecord>(SubscriptionRecord::fromLine(
            "Gym\tHealth\t\t\t$30.00\tMonthly\t12/01/2026\t01/01/2027\tNo\tnote=\\t- tabbed\\r\\nC:\\\\x\t"
            "url= https://gym.example/a,b \tends=06/30/2027\tnotice=3 months\tremind=7,3,0\tpaid=12/01/2026 \u20ac30.00\t"
            "paid=11/01/2026 $29.00\tprice=01/01/2026 $25.00\tprice=06/01/2026 $30.00\tcolour=red")),
        record({"Plain", "", "", "", "$1.00", "", "", "", "No"}),
        std::make_shared<SubscriptionRecord>(SubscriptionRecord::fromLine(
            "Rent\tBill\t\t\t$900.00\tMonthly\t\t\tYes\tnote=+1\\t\"quoted\" \\\\t\tremind=off"))};
    const CsvReader::Outcome read = CsvReader::Read(CsvWriter::Text(written));
    QVERIFY(read.unreadable.empty());
    QVERIFY(read.unreadableValues.empty());
    QCOMPARE(read.records.size(), written.size());
    for (std::size_t i = 0; i < written.size(); ++i) {
        // Only the first nine are compared as texts. The rest are compared by meaning below, since
        // colour=red is lost on the way.
        QCOMPARE(RecordTexts(*read.records[i]).mid(0, 9), RecordTexts(*written[i]).mid(0, 9));
        QVERIFY2(SubscriptionExtras::Of(*read.records[i]) == SubscriptionExtras::Of(*written[i]),
                 qPrintable(RecordTexts(*read.records[i]).join('|')));
    }
    // The empty extra columns in Plain's row must not come back as fields of their own.
    QCOMPARE(read.records[1]->size(), std::size_t(9));
}

void TestCsvWriter::bookComesBackThroughAFile()
{
    const FixedClock clock{{{2024, 3, 10}, 14 * 3600}};
    SubscriptionBook written(clock);
    // These names and values mix the cases that need quotes or an apostrophe, among them '=quoted,
    // which must not come back as =quoted.
    written.Adopt({record({"Caf\xC3\xA9 \xE2\x98\x95", "Streaming", "Say \"hi\"", "a;b", "$1,249.99", "Monthly",
                           "02/18/2024", "03/18/2024", "No"}),
                   record({"Hulu, Live", "", "", "", "", "", "", "", ""}),
                   record({"=1+2", "-Choose-", "@home", "'=quoted", "=3*3", "+Monthly", "", "", "No"}),
                   record({" padded ", "Bill", "", "Card", "$15.49", "Annually", "06/01/2023", "06/01/2024", "Yes"}),
                   // Through fromLine, so the name starts with a CR as a data file may hold it.
                   std::make_shared<SubscriptionRecord>(SubscriptionRecord::fromLine("\r=1+2\tBill\t\t\t\t\t\t\t"))});
    QTemporaryDir directory;
    const QString path = directory.filePath("subs.csv");
    CsvWriter::WriteFile(path, written.SubsMasterData());
    QCOMPARE(TestFiles::Contents(path), textOf(written.SubsMasterData()));

    SubscriptionBook read(clock);
    // Both books run on the same clock, so any date moved on when records are added would move
    // alike in both.
    read.AddAll(CsvReader::ReadFile(path).records);
    QCOMPARE(textsOf(read), textsOf(written));

    // What came in is saved as a data file and loads back the same.
    read.Save(directory.filePath("subs.msd"));
    SubscriptionBook loaded(clock);
    QVERIFY(loaded.Load(directory.filePath("subs.msd")).error.isEmpty());
    QCOMPARE(textsOf(loaded), textsOf(written));
}

// Runs without a GUI application. The moc file is included below because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCsvWriter)
#include "tst_CsvWriter.moc"
