/*
 * Feeds CSV text to the reader and checks the parts of its outcome: the records, the line spans
 * that could not be parsed, the records whose dates were kept as written, and the cells after the
 * ninth column that were left out. Most tests are pairs, a table of inputs and a body that runs
 * once per row. Trouble in a single row or cell is reported in the outcome while the other rows
 * are still read; text without a usable header, or a file that cannot be opened, throws instead.
 */
#include "../support/RecordTexts.h"
#include "CsvReader.h"

#include <QTest>

#include <algorithm>
#include <stdexcept>

// Lets a test table carry this type through addColumn and QFETCH. The macro has to stand at global
// scope, before the first use.
Q_DECLARE_METATYPE(QList<QStringList>)

namespace {

// The nine fields of a record with only a name and a cost, the columns most cases use.
QStringList nameAndCost(const QString& name, const QString& cost)
{
    // The order is the record's, not the file's: name is field 0 and cost field 4.
    return {name, "", "", "", cost, "", "", "", ""};
}

// "2" for one line, "3-4" for a row over two; spans apart by a space.
QString spansText(const std::vector<CsvParser::LineSpan>& spans)
{
    QStringList texts;
    for (const CsvParser::LineSpan& span : spans)
        texts.append(span.first == span.last ? QString::number(span.first)
                                             : QStringLiteral("%1-%2").arg(span.first).arg(span.last));
    return texts.join(' ');
}

}  // namespace

// Reading CSV files as spreadsheets and people write them: the cases of RFC 4180, the
// header that names the columns, and the lines that cannot be read.
class TestCsvReader : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with its table by name: it runs readsRecords_data first, then
    // readsRecords once for each row. Renaming one of the two breaks the pair.
    void readsRecords_data();
    void readsRecords();
    void readsTheFieldsAfterTheNinth_data();
    void readsTheFieldsAfterTheNinth();
    void leavesOutAndReportsValuesThatDoNotRead_data();
    void leavesOutAndReportsValuesThatDoNotRead();
    void storesDatesAsTheListWritesThem_data();
    void storesDatesAsTheListWritesThem();
    void listsEachRowWithADateKeptAsWritten();
    void reportsLinesThatCannotBeRead_data();
    void reportsLinesThatCannotBeRead();
    void refusesTextWithoutAHeader_data();
    void refusesTextWithoutAHeader();
    void reportsAFileThatCannotBeOpened();
};

void TestCsvReader::readsRecords_data()
{
    QTest::addColumn<QByteArray>("csv");
    // Each inner list is a whole record of nine texts, so a value that lands in the wrong column
    // fails the comparison too.
    QTest::addColumn<QList<QStringList>>("records");

    const QList<QStringList> netflix{nameAndCost("Netflix", "$15.49")};
    QTest::newRow("plain, CRLF") << QByteArray("Name,Cost\r\nNetflix,$15.49\r\n") << netflix;
    QTest::newRow("LF, no final line end") << QByteArray("Name,Cost\nNetflix,$15.49") << netflix;
    QTest::newRow("CR line ends") << QByteArray("Name,Cost\rNetflix,$15.49\r") << netflix;
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBFName,Cost\r\nNetflix,$15.49\r\n") << netflix;
    QTest::newRow("quoted header names") << QByteArray("\"Name\",\"Cost\"\nNetflix,$15.49\n") << netflix;
    QTest::newRow("header case and blanks") << QByteArray("  nAME ,\tCOST  \r\nNetflix,$15.49\r\n") << netflix;
    QTest::newRow("quoted comma") << QByteArray("Name,Cost\r\n\"Hulu, Live\",\"$1,249.99\"\r\n")
                                  << QList<QStringList>{nameAndCost("Hulu, Live", "$1,249.99")};
    // Inside quotes, two quotes stand for one. The second field is four quotes: the outer two
    // enclose it and the inner two give a single quote.
    QTest::newRow("doubled quotes") << QByteArray("Name,Cost\r\n\"Say \"\"hi\"\"\",\"\"\"\"\r\n")
                                    << QList<QStringList>{nameAndCost("Say \"hi\"", "\"")};
    // In the data file a line end closes a record, so the first nine fields cannot hold one. A
    // CRLF counts as one break and gives one space, not two.
    QTest::newRow("line breaks inside quotes become spaces")
        << QByteArray("Name,Cost\r\n\"Two\r\nlines\",\"a\nb\"\r\nNext,$2\r\n")
        << QList<QStringList>{nameAndCost("Two lines", "a b"), nameAndCost("Next", "$2")};
    // A tab separates fields in the data file, so one left inside a name would shift all the
    // fields after it. It is replaced whether the field is quoted or not.
    QTest::newRow("tabs become spaces") << QByteArray("Name,Cost\n\"a\tb\",c\td\n")
                                        << QList<QStringList>{nameAndCost("a b", "c d")};
    // A row whose fields are all empty makes no record, even when one of them is a pair of quotes.
    QTest::newRow("empty fields") << QByteArray("Name,Type,Cost\r\n,,\"\"\r\nA,,$1\r\n")
                                  << QList<QStringList>{nameAndCost("A", "$1")};
    // The comma at the end opens a second, empty field. The record is kept without a name because
    // its cost has text.
    QTest::newRow("trailing empty field") << QByteArray("Cost,Name\r\n$1,\r\n")
                                          << QList<QStringList>{nameAndCost("", "$1")};
    QTest::newRow("blanks around a field are padding, inside quotes text")
        << QByteArray("Name,Cost\n  Netflix  , \" $15.49 \" \n")
        << QList<QStringList>{nameAndCost("Netflix", " $15.49 ")};
    // With semicolons as separators, the comma in $1,249.99 is plain text and needs no quotes.
    QTest::newRow("semicolons") << QByteArray("Name;Cost\r\n\"A;B\";$1,249.99\r\n")
                                << QList<QStringList>{nameAndCost("A;B", "$1,249.99")};
    // The header holds no separator to judge by, so commas are assumed. The row splits in two, and
    // $15.49 is dropped because no heading stands above it.
    QTest::newRow("a header of one column splits rows at commas")
        << QByteArray("Name\r\nNetflix,$15.49") << QList<QStringList>{nameAndCost("Netflix", "")};
    // The data row has two commas and one semicolon, so counting there would pick the comma and
    // break "A,B,C" apart.
    QTest::newRow("the header line decides, not the blank line above or the data below")
        << QByteArray("\r\nName;Cost\r\nA,B,C;$1\r\n") << QList<QStringList>{nameAndCost("A,B,C", "$1")};
    // Outside quotes the header has two commas and no semicolon; counting the three quoted
    // semicolons would turn the choice around. The quoted heading matches no column, so the cells
    // below it are ignored.
    QTest::newRow("semicolons inside quotes do not decide")
        << QByteArray("Name,\"Notes; a; b; c\",Cost\r\nA;B,x;y,$1\r\n") << QList<QStringList>{nameAndCost("A;B", "$1")};
    // Rows of bare commas or blanks are skipped as well, both above the header and between the
    // records.
    QTest::newRow("blank lines skipped") << QByteArray("\r\n,,\r\nName,Cost\r\n\r\nA,$1\r\n   \r\n,\r\nB,$2\r\n\r\n")
                                         << QList<QStringList>{nameAndCost("A", "$1"), nameAndCost("B", "$2")};
    QTest::newRow("unknown and missing columns") << QByteArray("Comments,Name,Colour,Cost\r\nx,A,red,$1\r\n")
                                                 << QList<QStringList>{nameAndCost("A", "$1")};
    QTest::newRow("more fields than the header") << QByteArray("Name,Cost\r\nA,$1,extra,more\r\n")
                                                 << QList<QStringList>{nameAndCost("A", "$1")};
    QTest::newRow("fewer fields than the header") << QByteArray("Name,Type,Cost\r\nA\r\n")
                                                  << QList<QStringList>{nameAndCost("A", "")};
    // Headings match without regard to case, so NAME is a second Name column and its B is ignored.
    QTest::newRow("a name twice: the first column") << QByteArray("Name,NAME,Cost\r\nA,B,$1\r\n")
                                                    << QList<QStringList>{nameAndCost("A", "$1")};
    // The literal is split before the 5 because a hex escape takes in every hex digit that
    // follows, and 5 is one.
    QTest::newRow("non-ASCII text") << QByteArray("Name,Cost\r\nCaf\xC3\xA9 \xE2\x98\x95,\xE2\x82\xAC" "5\r\n")
                                    << QList<QStringList>{nameAndCost("Café ☕", "€5")};
    QTest::newRow("every column, in another order")
        << QByteArray("Expires,Auto Renews,Last Payment Date,Billing Cycle,Cost,Payment Gateway,Platform,Type,Name\r\n"
                      "No,03/18/2024,02/18/2024,Monthly,$15.49,Credit Card,Browser,Streaming,Netflix\r\n")
        << QList<QStringList>{{"Netflix", "Streaming", "Browser", "Credit Card", "$15.49", "Monthly", "02/18/2024",
                               "03/18/2024", "No"}};
    // A header with no rows under it is a valid, empty file, not a refusal.
    QTest::newRow("header only") << QByteArray("Name,Cost\r\n") << QList<QStringList>{};
    // The apostrophe that kept a spreadsheet from running a field, and only that one.
    QTest::newRow("apostrophe before a formula") << QByteArray("Name,Cost\r\n'=1+2,'=3*3\r\n'+1,'-5\r\n'@x,''=1\r\n")
                                                 << QList<QStringList>{nameAndCost("=1+2", "=3*3"),
                                                                       nameAndCost("+1", "-5"), nameAndCost("@x", "'=1")};
    // As the export writes a name that starts with a CR: the CR is the name's, the data file keeps it.
    QTest::newRow("apostrophe before a CR") << QByteArray("Name,Cost\r\n\"'\r=1+2\",$1\r\n")
                                            << QList<QStringList>{nameAndCost("\r=1+2", "$1")};
    // An apostrophe goes only when what follows it leads to a formula sign. In the rows above,
    // ''=1 loses one of its two; here '' x keeps both, since a blank comes next. The bare =2 has
    // no apostrophe to lose and is taken as it is.
    QTest::newRow("apostrophe before text is kept")
        << QByteArray("Name,Cost\r\n'Tis,'\r\n'' x,=2\r\n")
        << QList<QStringList>{nameAndCost("'Tis", "'"), nameAndCost("'' x", "=2")};
}

void TestCsvReader::readsRecords()
{
    QFETCH(QByteArray, csv);
    QFETCH(QList<QStringList>, records);
    const CsvReader::Outcome read = CsvReader::Read(csv.toStdString());
    QList<QStringList> found;
    for (const RecordPtr& record : read.records)
        found.append(RecordTexts(*record));
    QCOMPARE(found, records);
    // Compared as text, so a failure shows which lines were rejected.
    QCOMPARE(spansText(read.unreadable), QString());
}

// The expected extras are in the data file's key=value form. Their order is fixed whatever the
// order of the headings: a file with Prices first still gives ends, notice, remind and then price.
// Payments and Prices give one field for each line of the cell that has text. Values are also put
// in the stored form, so 12/31/27 becomes ends=12/31/2027 and "1 Week" becomes notice=1 weeks.
void TestCsvReader::readsTheFieldsAfterTheNinth_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QStringList>("record");

    const QStringList nine = nameAndCost("Netflix", "$15.49");
    QTest::newRow("every column, as the export writes them")
        << QByteArray("Name,Cost,Notes,Web Address,Ends,Notice,Reminders,Payments,Prices\r\n"
                      "Netflix,$15.49,\"Family plan\nshared\",https://netflix.com,12/31/2027,2 weeks,\"7,3,0\","
                      "\"12/18/2026 $15.49\n01/18/2027 $15.49\",\"01/01/2026 $13.99\n06/01/2026 $15.49\"\r\n")
        << nine + QStringList{"note=Family plan\\nshared", "url=https://netflix.com", "ends=12/31/2027",
                              "notice=2 weeks", "remind=7,3,0", "paid=12/18/2026 $15.49", "paid=01/18/2027 $15.49",
                              "price=01/01/2026 $13.99", "price=06/01/2026 $15.49"};
    // As a spreadsheet saves them: its date form, its case, CRLF and blank lines inside a cell.
    QTest::newRow("another order, case and forms")
        << QByteArray("prices;REMINDERS;Name;ends;Cost;notice\r\n"
                      "\"\r\n 1/1/2026 $13.99 \r\n\r\n\";OFF;Netflix;12/31/27;$15.49;1 Week\r\n")
        << nine + QStringList{"ends=12/31/2027", "notice=1 weeks", "remind=off", "price=01/01/2026 $13.99"};
    // The quoted blank under Ends counts as empty, so it is neither stored nor reported as a date
    // that does not read.
    QTest::newRow("empty cells add nothing") << QByteArray("Name,Notes,Cost,Ends,Payments\r\nNetflix,,$15.49,\" \",\r\n")
                                             << nine;
    // Unlike a name or a cost, a note keeps its tab and line break, written as escapes: the tab
    // becomes \t, the CRLF becomes \r\n and the backslash is doubled so it is not taken for an
    // escape.
    QTest::newRow("a note keeps what the data file escapes")
        << QByteArray("Name,Cost,Notes\r\nNetflix,$15.49,\"C:\\x\tnew\r\nline\"\r\n")
        << nine + QStringList{"note=C:\\\\x\\tnew\\r\\nline"};
    // In note==cheap the first equals sign ends the key and the second belongs to the note.
    QTest::newRow("the apostrophe of the formula guard goes")
        << QByteArray("Name,Cost,Notes,Web Address\r\nNetflix,$15.49,'=cheap,'@home\r\n")
        << nine + QStringList{"note==cheap", "url=@home"};
    QTest::newRow("a heading twice: the first column")
        << QByteArray("Name,Cost,Notes,NOTES\r\nNetflix,$15.49,first,second\r\n") << nine + QStringList{"note=first"};
}

void TestCsvReader::readsTheFieldsAfterTheNinth()
{
    QFETCH(QByteArray, csv);
    QFETCH(QStringList, record);
    const CsvReader::Outcome read = CsvReader::Read(csv.toStdString());
    // A failed QCOMPARE leaves the function, so front() below is not reached with an empty list.
    // Both sides must have the same type, hence the size_t.
    QCOMPARE(read.records.size(), std::size_t(1));
    QCOMPARE(RecordTexts(*read.records.front()), record);
    QVERIFY(read.unreadableValues.empty());
}

void TestCsvReader::leavesOutAndReportsValuesThatDoNotRead_data()
{
    QTest::addColumn<QByteArray>("heading");
    QTest::addColumn<QByteArray>("cell");  // as written in the file
    QTest::addColumn<QStringList>("kept");  // the fields after the ninth

    QTest::newRow("ends") << QByteArray("Ends") << QByteArray("soon") << QStringList{};
    // Has the right shape, but February has no 30th, so the calendar is checked as well as the
    // form.
    QTest::newRow("ends on no day") << QByteArray("Ends") << QByteArray("02/30/2027") << QStringList{};
    QTest::newRow("notice") << QByteArray("Notice") << QByteArray("2 fortnights") << QStringList{};
    QTest::newRow("reminders") << QByteArray("Reminders") << QByteArray("often") << QStringList{};
    // Each line of the cell is judged by itself: the first is stored, and the second puts the cell
    // among the unreadable values.
    QTest::newRow("a payment: the lines that read are kept")
        << QByteArray("Payments") << QByteArray("\"12/18/2026 $15.49\nyesterday $3\"")
        << QStringList{"paid=12/18/2026 $15.49"};
    QTest::newRow("a price without an amount") << QByteArray("Prices") << QByteArray("01/01/2026") << QStringList{};
}

void TestCsvReader::leavesOutAndReportsValuesThatDoNotRead()
{
    QFETCH(QByteArray, heading);
    QFETCH(QByteArray, cell);
    QFETCH(QStringList, kept);
    // The tested cell comes last, behind a note that must survive. Hulu's row stops after two
    // fields, which shows that a missing cell is not reported and that the row after a bad value
    // is still read.
    const CsvReader::Outcome read =
        CsvReader::Read(("Name,Cost,Notes," + heading + "\r\nNetflix,$15.49,kept," + cell + "\r\nHulu,$7.99\r\n")
                            .toStdString());
    QCOMPARE(read.records.size(), std::size_t(2));
    QCOMPARE(RecordTexts(*read.records.front()), nameAndCost("Netflix", "$15.49") + QStringList{"note=kept"} + kept);
    QCOMPARE(read.unreadableValues.size(), std::size_t(1));
    const CsvReader::UnreadableValue& value = read.unreadableValues.front();
    // Compares pointers: the report must refer to the record in the list itself, not to an equal
    // copy.
    QCOMPARE(value.record, read.records.front());
    QCOMPARE(QByteArray::fromStdString(std::string(value.heading)), heading);
    // The report holds the whole cell, including the lines that were read, but without the quotes
    // of the CSV form. Those are cut off here when the cell has them.
    QCOMPARE(QByteArray::fromStdString(value.text), cell.startsWith('"') ? cell.mid(1, cell.size() - 2) : cell);
}

void TestCsvReader::storesDatesAsTheListWritesThem_data()
{
    QTest::addColumn<QByteArray>("field");  // as written in the file, in both date columns
    QTest::addColumn<QString>("stored");
    // False means the record must be listed in unreadableDates.
    QTest::addColumn<bool>("readable");

    // The forms a date may take are CsvDate's (tests/ledger/tst_CsvDate.cpp); here, what the
    // reader stores of one it reads and of one it cannot.
    QTest::newRow("two-digit year, as Calc saves it") << QByteArray("12/28/26") << "12/28/2026" << true;
    QTest::newRow("ISO") << QByteArray("2027-01-05") << "01/05/2027" << true;
    QTest::newRow("blanks around, quoted") << QByteArray("\" 3/5/26\t\"") << "03/05/2026" << true;
    // No date is a valid state: it is stored empty and not reported.
    QTest::newRow("empty") << QByteArray("") << "" << true;
    QTest::newRow("blanks only") << QByteArray("\"  \"") << "" << true;
    // 2027 has no February 29. The text stays in the record as written, without even its year
    // being expanded.
    QTest::newRow("no leap day") << QByteArray("02/29/27") << "02/29/27" << false;
    QTest::newRow("text") << QByteArray("soon") << "soon" << false;
}

void TestCsvReader::storesDatesAsTheListWritesThem()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, stored);
    QFETCH(bool, readable);
    // The same text goes into both date columns, which are fields 6 and 7 of the record.
    const QByteArray csv = "Name,Last Payment Date,Auto Renews\r\nNetflix," + field + ',' + field + "\r\n";
    const CsvReader::Outcome read = CsvReader::Read(csv.toStdString());
    QCOMPARE(read.records.size(), std::size_t(1));
    QCOMPARE(RecordTexts(*read.records.front()), (QStringList{"Netflix", "", "", "", "", "", stored, stored, ""}));
    // The list holds records, not dates: "soon" in both columns still gives one entry.
    QCOMPARE(read.unreadableDates.size(), std::size_t(readable ? 0 : 1));
}

void TestCsvReader::listsEachRowWithADateKeptAsWritten()
{
    // Covers each mix of a good and a bad date. Both and Empty must stay out of the list, and
    // Neither may appear only once although both its dates fail.
    const CsvReader::Outcome read = CsvReader::Read("Name,Last Payment Date,Auto Renews\r\n"
                                                    "Both,12/28/26,1/28/27\r\n"
                                                    "Renewal,12/28/26,soon\r\n"
                                                    "Payment,later,1/28/27\r\n"
                                                    "Neither,later,soon\r\n"
                                                    "Empty,,\r\n");
    QStringList names;
    for (const RecordPtr& record : read.unreadableDates) {
        // Looks for the same pointer among the records read, which also proves that a row with a
        // bad date is not dropped.
        QVERIFY(std::find(read.records.begin(), read.records.end(), record) != read.records.end());
        names.append(RecordTexts(*record).at(0));
    }
    QCOMPARE(names, (QStringList{"Renewal", "Payment", "Neither"}));
}

void TestCsvReader::reportsLinesThatCannotBeRead_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QStringList>("names");  // of the records read
    QTest::addColumn<QString>("unreadable");

    // A quote inside an unquoted field spoils only its own row; reading goes on with B.
    QTest::newRow("stray quote") << QByteArray("Name,Cost\r\nA\"x,$1\r\nB,$2\r\n") << QStringList{"B"} << "2";
    QTest::newRow("text after the closing quote") << QByteArray("Name,Cost\r\n\"A\"x,$1\r\nB,$2\r\n")
                                                  << QStringList{"B"} << "2";
    QTest::newRow("unterminated quote runs to the end")
        << QByteArray("Name,Cost\r\nA,$1\r\n\"B,$2\r\nC,$3\r\n") << QStringList{"A"} << "3-4";
    QTest::newRow("unterminated quote, no final line end") << QByteArray("Name,Cost\nA,$1\nB,\"$2")
                                                           << QStringList{"A"} << "3";
    QTest::newRow("bad row over two lines") << QByteArray("Name,Cost\r\n\"A\r\nB\"x,$1\r\nC,$2\r\n")
                                            << QStringList{"C"} << "2-3";
    // Line numbers count every line of the file: blank ones and those inside quotes too.
    QTest::newRow("lines 4 and 9") << QByteArray("\r\nName,Cost\r\nA,$1\r\nB\"x,$2\r\n\"C\r\n\r\nD\",$3\r\n"
                                                 "E,$4\r\nF\"\",$5\r\nG,$6\r\n")
                                   << QStringList{"A", "C  D", "E", "G"} << "4 9";
    // With a good header, a file whose rows all fail still returns an outcome with no records; it
    // does not throw.
    QTest::newRow("every row") << QByteArray("Name,Cost\n\"A\"1\n\"B\"2\n") << QStringList{} << "2 3";
}

void TestCsvReader::reportsLinesThatCannotBeRead()
{
    QFETCH(QByteArray, csv);
    QFETCH(QStringList, names);
    QFETCH(QString, unreadable);
    const CsvReader::Outcome read = CsvReader::Read(csv.toStdString());
    QStringList found;
    for (const RecordPtr& record : read.records)
        found.append(RecordTexts(*record).at(0));
    QCOMPARE(found, names);
    QCOMPARE(spansText(read.unreadable), unreadable);
}

void TestCsvReader::refusesTextWithoutAHeader_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("reason");

    // Must match the reader's message exactly, with the nine names in record order. The columns
    // after the ninth are not named.
    const QString noColumn = "its first line names none of the list's columns (Name, Type, Platform, Payment Gateway, "
                             "Cost, Billing Cycle, Last Payment Date, Auto Renews, Expires)";
    const QString noText = "it holds no line with text";
    QTest::newRow("empty") << QByteArray() << noText;
    QTest::newRow("byte-order mark and blank lines") << QByteArray("\xEF\xBB\xBF\r\n \r\n,,\r\n") << noText;
    // The first line with text is always taken as the header, so data there is refused and not
    // read as a record.
    QTest::newRow("data without a header") << QByteArray("Netflix,$15.49\r\nHulu,$7.99\r\n") << noColumn;
    QTest::newRow("unknown names") << QByteArray("Title;Price\r\nNetflix;$15.49\r\n") << noColumn;
    // The header line alone picks the separator: two semicolons to one comma. Counted with the
    // bare line above, the commas would win and split "Name" off as a column.
    QTest::newRow("a line of bare commas does not outvote the header") << QByteArray(",,,,\r\nName,Cost;;\r\n")
                                                                       << noColumn;
    // A heading has to match a column name as a whole; starting with Name is not enough.
    QTest::newRow("names run together") << QByteArray("NameCost\r\nNetflix\r\n") << noColumn;
    // Notes and Payments are known headings, but a header needs at least one of the nine.
    QTest::newRow("only columns after the nine") << QByteArray("Notes,Payments\r\nx,\r\n") << noColumn;
}

void TestCsvReader::refusesTextWithoutAHeader()
{
    QFETCH(QByteArray, csv);
    QFETCH(QString, reason);
    try {
        CsvReader::Read(csv.toStdString());
        // Reached only if Read returns; it fails the test, since accepting such text is the error
        // looked for.
        QFAIL("read without a header");
    } catch (const std::runtime_error& refusal) {
        QCOMPARE(QString::fromUtf8(refusal.what()), reason);
    }
}

void TestCsvReader::reportsAFileThatCannotBeOpened()
{
    // Only the type of the exception is checked, not its text. The folder does not exist, so the
    // open fails.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, CsvReader::ReadFile("/nonexistent/folder/subs.csv"));
}

// Runs the tests with a core application and no GUI, so no display is needed.
QTEST_GUILESS_MAIN(TestCsvReader)
#include "tst_CsvReader.moc"
