/*
 * Tests the reading of tab-separated lines into a RecordList and the writing of that list back to
 * bytes. File content goes into DataFileReader::Feed in pieces of varying size, then Finish or
 * Abandon settles what to do with an unfinished last line; the records must come out the same
 * wherever the pieces were cut. DataFileWriter::Write hands its bytes to a sink function, which
 * the tests use to collect, count or fail. Several tests join the two, since a file read and saved
 * again must keep its bytes, including stray CRs, byte-order marks and invalid UTF-8.
 */
#include "DataFileReader.h"
#include "DataFileWriter.h"

#include <QTest>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// Returns a view into the array without copying, so the array must outlive its use. Passing the
// size keeps the view independent of a terminating zero.
std::string_view bytesOf(const QByteArray& bytes)
{
    return {bytes.constData(), std::size_t(bytes.size())};
}

// chunkSize 0 feeds everything at once.
void feedInChunks(DataFileReader& reader, const QByteArray& bytes, int chunkSize)
{
    // An empty file gives no Feed call at all, so the reader then goes straight to Finish or
    // Abandon.
    const qsizetype step = chunkSize > 0 ? chunkSize : std::max<qsizetype>(bytes.size(), 1);
    // The piece cut by mid() is a temporary that ends with this statement. The reader must
    // therefore have kept by then whatever it still needs of it, such as the start of a line that
    // ends in a later piece.
    for (qsizetype at = 0; at < bytes.size(); at += step)
        reader.Feed(bytesOf(bytes.mid(at, step)));
}

// Builds a record straight from a line, so the writer tests don't rely on the reader.
RecordPtr recordOf(const QByteArray& line)
{
    return std::make_shared<SubscriptionRecord>(SubscriptionRecord::fromLine(line.toStdString()));
}

// Keeps no more than one byte past `expectedSize`: a writer that hands over the same bytes
// again then fails the comparison at once instead of filling the memory.
std::string writeAll(const RecordList& records, std::string_view lineEnd, std::size_t expectedSize,
                     bool byteOrderMark = false)
{
    std::string out;
    DataFileWriter::Write(
        records, lineEnd, byteOrderMark,
        [&](std::string_view bytes) {
            // With 10 bytes expected, 8 held and 5 arriving, 3 are taken, which makes 11 and fails
            // the comparison; later pieces are dropped. The condition before it also keeps the
            // unsigned subtraction at 1 or more.
            if (out.size() <= expectedSize)
                out.append(bytes.substr(0, expectedSize + 1 - out.size()));
        },
        nullptr);
    return out;
}

// The number in the first field makes each record distinct. Both fields are short, at most 21
// bytes a line for the counts used here.
RecordList numberedRecords(int count)
{
    RecordList records;
    for (int i = 0; i < count; ++i)
        records.push_back(recordOf("line " + QByteArray::number(i) + "\tStreaming"));
    return records;
}

}  // namespace

class TestDataFile : public QObject {
    Q_OBJECT
private slots:
    void readerSplitsLinesAndFields_data();
    void readerSplitsLinesAndFields();
    void readerAnnouncesEveryThousandRecords_data();
    void readerAnnouncesEveryThousandRecords();
    void abandonDropsPartialLine();
    void longLinesHaveNoLimit_data();
    void longLinesHaveNoLimit();
    void editOfAReadRecordChangesOnlyIt_data();
    void editOfAReadRecordChangesOnlyIt();

    void writerWritesEachRecordsOwnFields_data();
    void writerWritesEachRecordsOwnFields();
    void fileReadAndWrittenComesBackByteForByte_data();
    void fileReadAndWrittenComesBackByteForByte();
    void oddBytesSurviveASave_data();
    void oddBytesSurviveASave();
    void writerReportsProgressEveryThousandRecords_data();
    void writerReportsProgressEveryThousandRecords();
    void throwingSinkStopsWriting();
};

void TestDataFile::readerSplitsLinesAndFields_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<int>("chunkSize");

    // Many fields on one line of at least 1 MiB, so the line outgrows small buffers and its tabs
    // are spread over many pieces.
    QByteArray longLine;
    for (int i = 0; longLine.size() < (1 << 20); ++i)
        longLine += "field " + QByteArray::number(i) + '\t';
    longLine += "end";

    const QByteArray bom = "\xEF\xBB\xBF";
    // Each case gives the file and the lines expected from it, without line ends. A CR counts as
    // part of the line end just when an LF follows; at the end of the file it stays in the last
    // field. A CR that stands alone after the last line end makes no record, though.
    const struct {
        const char* name;
        QByteArray file;
        QByteArrayList lines;
    } cases[] = {
        {"LF", "Netflix\t$9.99\nHulu\t$5.99\n", {"Netflix\t$9.99", "Hulu\t$5.99"}},
        {"CRLF", "Netflix\t$9.99\r\nHulu\t$5.99\r\n", {"Netflix\t$9.99", "Hulu\t$5.99"}},
        {"mixed line ends", "a\r\nb\nc\r\n", {"a", "b", "c"}},
        {"byte-order mark skipped", bom + "a\tb\r\nc\r\n", {"a\tb", "c"}},
        {"mark inside the file kept", "a\n" + bom + "b\n", {"a", bom + "b"}},
        {"last line without line end", "a\nb\tc", {"a", "b\tc"}},
        {"last line ending in CR keeps it", "a\r\nb\tc\r", {"a", "b\tc\r"}},
        {"no record after final line end", "a\r\n", {"a"}},
        {"a lone CR after the last line end is no record", "a\r\n\r", {"a"}},
        {"empty line between records", "a\n\nb\n", {"a", "", "b"}},
        {"empty CRLF line between records", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"empty CRLF line at the end", "a\r\n\r\n", {"a", ""}},
        {"empty CRLF line first", "\r\nb\r\n", {"", "b"}},
        {"mark only", bom, {}},
        {"empty file", "", {}},
        {"consecutive tabs", "a\t\t\tb\n\t\n", {"a\t\t\tb", "\t"}},
        {"invalid UTF-8 kept", "\xff\xfe\t\xc3(\r\n\x80", {"\xff\xfe\t\xc3(", "\x80"}},
        {"1 MB line", longLine + "\r\nshort\n", {longLine, "short"}},
    };
    for (const auto& c : cases) {
        // Small pieces put the cuts inside a CRLF pair and inside the three bytes of the mark; at
        // size 1 there is a cut between any two bytes. The reader has to carry such half-seen
        // sequences over to the next Feed.
        for (int chunkSize = 1; chunkSize <= 7; ++chunkSize)
            QTest::addRow("%s, chunks of %d", c.name, chunkSize) << c.file << c.lines << chunkSize;
        QTest::addRow("%s, whole", c.name) << c.file << c.lines << 0;
    }

    // Past the first huge page, lines go into chunks of one each, and a piece that does not
    // fit the rest of one starts the next; a line longer than a huge page gets a chunk of its own.
    QByteArray many;
    QByteArrayList manyLines;
    for (int i = 0; many.size() < (5 << 20); ++i) {
        // The filler grows from 0 to 96 bytes and starts again, so line lengths vary and lines
        // meet the ends of the chunks at different offsets. LF and CRLF take turns as well.
        manyLines.append("Subscription " + QByteArray::number(i) + '\t' + QByteArray(i % 97, 'x') + "\t$9.99");
        many += manyLines.back() + (i % 2 ? "\r\n" : "\n");
    }
    const QByteArray hugeLine(3 << 20, 'y');
    // The line after the huge one has no line end, so it shows both that reading goes on properly
    // after a chunk of its own and that Finish adds the last record.
    const QByteArray manyThenHuge = many + hugeLine + "\nlast";
    const QByteArrayList manyThenHugeLines = manyLines + QByteArrayList{hugeLine, "last"};
    // 65,537 is one more than 2^16, so its cuts drift by a byte against 64 KiB borders, while 1
    // MiB pieces stay aligned to them. 0 feeds the whole file in one call.
    for (const int chunkSize : {0, 1 << 20, 65'537}) {
        QTest::addRow("5 MiB of lines, chunks of %d", chunkSize) << many << manyLines << chunkSize;
        QTest::addRow("5 MiB of lines and a 3 MiB one, chunks of %d", chunkSize)
            << manyThenHuge << manyThenHugeLines << chunkSize;
    }
}

void TestDataFile::readerSplitsLinesAndFields()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArrayList, lines);
    QFETCH(int, chunkSize);

    RecordList records;
    {
        // The null callback means that no batches are announced; the records still go into the
        // list. The inner block destroys the reader before the checks.
        DataFileReader reader(records, nullptr);
        feedInChunks(reader, file, chunkSize);
        reader.Finish();
    }
    // The records keep their lines without the reader.
    QCOMPARE(records.size(), std::size_t(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QCOMPARE(QByteArray::fromStdString(std::string(records[i]->joined())), lines[i]);
        // A line has one field more than it has tabs: "a\t\t\tb" has 4, and an empty line still
        // has 1, which is empty.
        QCOMPARE(records[i]->size(), std::size_t(lines[i].count('\t')) + 1);
    }
}

void TestDataFile::readerAnnouncesEveryThousandRecords_data()
{
    QTest::addColumn<int>("lineCount");
    // Full batches of 1000, then whatever is left: 2500 lines give 1000, 1000 and 500. With
    // nothing left, as for 0 or 1000 lines, no empty batch follows.
    QTest::addColumn<QList<int>>("batchSizes");
    QTest::newRow("none") << 0 << QList<int>{};
    QTest::newRow("one") << 1 << QList<int>{1};
    QTest::newRow("just short of a batch") << 999 << QList<int>{999};
    QTest::newRow("exactly a batch") << 1000 << QList<int>{1000};
    QTest::newRow("one past a batch") << 1001 << QList<int>{1000, 1};
    QTest::newRow("two and a half") << 2500 << QList<int>{1000, 1000, 500};
}

void TestDataFile::readerAnnouncesEveryThousandRecords()
{
    QFETCH(int, lineCount);
    QFETCH(QList<int>, batchSizes);

    QByteArray file;
    for (int i = 0; i < lineCount; ++i)
        file += "line " + QByteArray::number(i) + "\tStreaming\n";

    // A record already in the list is not the reader's to announce.
    RecordList records{recordOf("earlier")};
    QList<int> sizes;
    QByteArrayList announced;
    // Copies the names while the call lasts, so the checks below don't depend on the range staying
    // valid as the list grows.
    DataFileReader reader(records, [&](RecordList::const_iterator first, RecordList::const_iterator last) {
        sizes.append(int(last - first));
        for (auto it = first; it != last; ++it)
            announced.append(QByteArray::fromStdString(std::string((*it)->field(0))));
    });
    feedInChunks(reader, file, 0);
    reader.Finish();

    QCOMPARE(sizes, batchSizes);
    QCOMPARE(announced.size(), lineCount);
    // Together with the count above, this shows that no record is announced twice, left out or out
    // of order, and that "earlier" isn't among them.
    for (int i = 0; i < lineCount; ++i)
        QCOMPARE(announced[i], "line " + QByteArray::number(i));
}

void TestDataFile::abandonDropsPartialLine()
{
    RecordList records;
    int announced = 0;
    DataFileReader reader(records, [&](RecordList::const_iterator first, RecordList::const_iterator last) {
        announced += int(last - first);
    });
    // Two complete lines and the start of a third. Finish would turn "partial\tli" into a record;
    // Abandon must drop it.
    reader.Feed("a\tb\r\nc\r\npartial\tli");
    reader.Abandon();

    QCOMPARE(records.size(), std::size_t(2));
    QCOMPARE(records[0]->joined(), std::string("a\tb"));
    QCOMPARE(records[1]->joined(), std::string("c"));
    // The complete records are still announced, although 2 is far short of a batch of 1000.
    QCOMPARE(announced, 2);
}

void TestDataFile::longLinesHaveNoLimit_data()
{
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::newRow("LF") << QByteArray("\n");
    QTest::newRow("CRLF") << QByteArray("\r\n");
}

void TestDataFile::longLinesHaveNoLimit()
{
    // Past what a line used to be allowed: whatever a save writes must load again.
    QFETCH(QByteArray, lineEnd);
    // 65 MiB plus 6 bytes. Fed in pieces of 1 MiB, the line stays unfinished through more than 60
    // Feed calls before its end arrives.
    const QByteArray longLine = QByteArray(65 << 20, 'x') + "\t$1.00";
    const QByteArray file = "a" + lineEnd + longLine + lineEnd + "c";
    RecordList records;
    DataFileReader reader(records, nullptr);
    feedInChunks(reader, file, 1 << 20);
    reader.Finish();
    QCOMPARE(records.size(), std::size_t(3));
    QCOMPARE(records[1]->size(), std::size_t(2));
    // Compares the length of the long line, not its bytes; the short line after it shows that
    // reading found its place again.
    QCOMPARE(records[1]->joined().size(), std::size_t(longLine.size()));
    QCOMPARE(records[2]->joined(), std::string("c"));
}

// Read records lie side by side in the bytes they were read into: an edit of one, written
// there or into a line of its own, changes no other record, nor a copy taken before it.
void TestDataFile::editOfAReadRecordChangesOnlyIt_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("edited");
    // "$5.99" and "$1.00" take up 5 bytes each, so the new text fits exactly where the old one
    // was; the next rows need 3 bytes less and 9 bytes more.
    QTest::newRow("same length") << 1 << QByteArray("$1.00") << QByteArray("Hulu\t$1.00\tMonthly");
    QTest::newRow("shorter") << 1 << QByteArray("$1") << QByteArray("Hulu\t$1\tMonthly");
    QTest::newRow("longer") << 0 << QByteArray("Hulu with ads") << QByteArray("Hulu with ads\t$5.99\tMonthly");
    // The record has fields 0 to 2, so setting field 4 must also create an empty field 3, hence
    // the two tabs before the x.
    QTest::newRow("new key") << 4 << QByteArray("x") << QByteArray("Hulu\t$5.99\tMonthly\t\tx");
}

void TestDataFile::editOfAReadRecordChangesOnlyIt()
{
    QFETCH(int, key);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, edited);
    RecordList records;
    DataFileReader reader(records, nullptr);
    // The record to be edited has a neighbour on both sides, so a write beyond either end of its
    // line would show up in one of them.
    reader.Feed(bytesOf("Netflix\t$9.99\tMonthly\nHulu\t$5.99\tMonthly\r\nMax\t$9.99\tAnnually\n"));
    reader.Finish();
    QCOMPARE(records.size(), std::size_t(3));
    // Copies the record itself, not the pointer. If the copy shares bytes with the original, the
    // edit has to leave those bytes alone.
    const SubscriptionRecord before = *records[1];

    records[1]->setField(static_cast<std::size_t>(key), text.toStdString());
    QCOMPARE(records[1]->joined(), edited.toStdString());
    QCOMPARE(records[0]->joined(), std::string("Netflix\t$9.99\tMonthly"));
    QCOMPARE(records[2]->joined(), std::string("Max\t$9.99\tAnnually"));
    QCOMPARE(before.joined(), std::string("Hulu\t$5.99\tMonthly"));
    // A record outlives the list it was read into.
    const RecordPtr kept = records[1];
    // Swapping with an empty temporary drops the list's pointers to the records at once, which
    // leaves kept as the holder of the edited one.
    RecordList().swap(records);
    QCOMPARE(kept->joined(), edited.toStdString());
}

void TestDataFile::writerWritesEachRecordsOwnFields_data()
{
    QTest::addColumn<QByteArrayList>("records");
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray full = "Netflix\tStreaming\tWeb\tCard\t$9.99\tMonthly\t02/05/2024\t03/05/2024\tNo";
    QTest::newRow("full record") << QByteArrayList{full} << QByteArray("\n") << full + "\n";
    QTest::newRow("short record kept short") << QByteArrayList{"Name\tType"} << QByteArray("\n")
                                             << QByteArray("Name\tType\n");
    // The trailing tabs stand for three empty fields. Trimming them would turn a record of nine
    // fields into one of six.
    QTest::newRow("empty last fields end in tabs") << QByteArrayList{"N\tT\t\tG\t$1.00\tMonthly\t\t\t"}
                                                   << QByteArray("\n") << QByteArray("N\tT\t\tG\t$1.00\tMonthly\t\t\t\n");
    // A single empty field is written as a bare line end, which matches the reader: it takes an
    // empty line between others as a record.
    QTest::newRow("one empty field") << QByteArrayList{""} << QByteArray("\n") << QByteArray("\n");
    QTest::newRow("wider record whole") << QByteArrayList{full + "\tx\ty\tz"} << QByteArray("\n")
                                        << full + "\tx\ty\tz\n";
    // A very wide line widens no other: each line as wide as its own record.
    QTest::newRow("widths side by side") << QByteArrayList{full, "Name", full + "\tx\ty\tz"} << QByteArray("\n")
                                         << full + "\nName\n" + full + "\tx\ty\tz\n";
    QTest::newRow("CRLF") << QByteArrayList{"a", "b"} << QByteArray("\r\n") << QByteArray("a\r\nb\r\n");
    // No records means no bytes at all, not even a line end.
    QTest::newRow("no records") << QByteArrayList{} << QByteArray("\n") << QByteArray();

    // More than the writer holds before handing bytes on, so it must start afresh after each piece.
    QByteArrayList many;
    QByteArray manyWritten;
    // Builds the expected bytes alongside the records until they reach 2.5 MiB. The number in each
    // line makes a lost, repeated or misplaced piece visible.
    for (int i = 0; manyWritten.size() < 5 * (1 << 19); ++i) {
        const QByteArray name = "Subscription " + QByteArray::number(i);
        many.append(name + "\tStreaming\tWeb\tCard\t$" + QByteArray::number(i % 100) + ".99");
        manyWritten += many.back() + "\r\n";
    }
    QTest::newRow("2.5 MiB written in pieces") << many << QByteArray("\r\n") << manyWritten;
}

void TestDataFile::writerWritesEachRecordsOwnFields()
{
    QFETCH(QByteArrayList, records);
    QFETCH(QByteArray, lineEnd);
    QFETCH(QByteArray, expected);

    RecordList list;
    for (const QByteArray& line : records)
        list.push_back(recordOf(line));

    const std::string written = writeAll(list, bytesOf(lineEnd), std::size_t(expected.size()));
    QCOMPARE(QByteArray::fromStdString(written), expected);
}

void TestDataFile::fileReadAndWrittenComesBackByteForByte_data()
{
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::newRow("LF") << QByteArray("\n");
    QTest::newRow("CRLF") << QByteArray("\r\n");
}

void TestDataFile::fileReadAndWrittenComesBackByteForByte()
{
    QFETCH(QByteArray, lineEnd);
    // Holds multi-byte characters, invalid UTF-8 and trailing empty fields. The literal is split
    // after \xac because a hex escape takes in all the hex digits that follow, so the 5 of "5.00"
    // would become part of it.
    const QByteArrayList lines{
        "Netflix\tStreaming\tWeb\tCard\t$9.99\tMonthly\t02/05/2024\t03/05/2024\tNo",
        "Caf\xc3\xa9 \xe2\x82\xac\tFood\t\tCash\t\xe2\x82\xac" "5.00\tAnnually\t01/01/2024\t01/01/2025\tYes",
        "Broken \xff\xfe\t\t\t\t\t\t\t\t",
    };
    QByteArray file;
    for (int copy = 0; copy < 700; ++copy)
        for (const QByteArray& line : lines)
            file += line + lineEnd;

    RecordList records;
    DataFileReader reader(records, nullptr);
    // 4096 isn't matched to the line lengths, so cuts fall within lines; 700 copies of 3 lines
    // give 2100 records.
    feedInChunks(reader, file, 4096);
    reader.Finish();

    QCOMPARE(records.size(), std::size_t(700 * lines.size()));
    QCOMPARE(QByteArray::fromStdString(writeAll(records, bytesOf(lineEnd), std::size_t(file.size()))), file);
}

void TestDataFile::oddBytesSurviveASave_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::addColumn<QByteArray>("saved");
    const QByteArray mark("\xEF\xBB\xBF");
    // The first line ends in CRLF, so its last field is "b\r". Writing that field with a plain LF
    // would give "b\r\n", which reads back as "b" and loses the CR. The writer therefore has to
    // end this line in CRLF even in an LF file, while "c\td" gets its LF.
    QTest::newRow("a field ending in CR, LF file") << QByteArray("a\tb\r\r\nc\td\n") << QByteArray("\n")
                                                   << QByteArray("a\tb\r\r\nc\td\n");
    QTest::newRow("a field ending in CR, last line") << QByteArray("c\td\na\tb\r\r\n") << QByteArray("\n")
                                                     << QByteArray("c\td\na\tb\r\r\n");
    QTest::newRow("fields ending in CRs, CRLF file") << QByteArray("a\tb\r\r\r\nc\td\r\n") << QByteArray("\r\n")
                                                     << QByteArray("a\tb\r\r\r\nc\td\r\n");
    // The reader skips the first mark; the second belongs to the first field. Saving puts the
    // skipped one back in front, so both return.
    QTest::newRow("a doubled byte-order mark") << mark + mark + "a\tb\n" << QByteArray("\n") << mark + mark + "a\tb\n";
    QTest::newRow("a byte-order mark is no field, and stays") << mark + "a\tb\n" << QByteArray("\n") << mark + "a\tb\n";
    // There is no record here, yet the mark must still be written.
    QTest::newRow("a byte-order mark alone") << mark << QByteArray("\n") << mark;
    QTest::newRow("a first field beginning with the mark's bytes, after a line")
        << "a\tb\n" + mark + "c\n" << QByteArray("\n") << "a\tb\n" + mark + "c\n";
    // A CR with no LF after it is the field's own byte: it stays, and a line end follows.
    QTest::newRow("a last line ending in CR") << QByteArray("c\td\na\tb\r") << QByteArray("\n")
                                              << QByteArray("c\td\na\tb\r\r\n");
    // The CR belonged to the line end and not to the field, so it goes away when the file is saved
    // with LF.
    QTest::newRow("the line end itself may change") << QByteArray("a\tb\r\n") << QByteArray("\n") << QByteArray("a\tb\n");
}

void TestDataFile::oddBytesSurviveASave()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, lineEnd);
    QFETCH(QByteArray, saved);
    RecordList records;
    DataFileReader reader(records, nullptr);
    reader.Feed(bytesOf(file));
    reader.Finish();
    // Whether the file began with a mark isn't part of the records. The reader remembers it, and
    // the caller has to pass it on to the writer, or the mark is lost on saving.
    const QByteArray written = QByteArray::fromStdString(
        writeAll(records, bytesOf(lineEnd), std::size_t(saved.size()), reader.SkippedByteOrderMark()));
    QCOMPARE(written, saved);

    // Reading the saved bytes must give the same records, even where they differ from the file: a
    // last line "a\tb\r" is saved as "a\tb\r\r\n", and its field reads back as "b\r".
    RecordList again;
    DataFileReader rereader(again, nullptr);
    rereader.Feed(bytesOf(written));
    rereader.Finish();
    QCOMPARE(again.size(), records.size());
    for (std::size_t i = 0; i < records.size(); ++i)
        QCOMPARE(again[i]->joined(), records[i]->joined());
}

void TestDataFile::writerReportsProgressEveryThousandRecords_data()
{
    QTest::addColumn<int>("recordCount");
    // One call for each full thousand: 2500 records give 2 calls, and the remaining 500 give none,
    // unlike the reader's batches, which include the rest.
    QTest::addColumn<int>("progressCalls");
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("just short") << 999 << 0;
    QTest::newRow("exactly a thousand") << 1000 << 1;
    QTest::newRow("two and a half thousand") << 2500 << 2;
}

void TestDataFile::writerReportsProgressEveryThousandRecords()
{
    QFETCH(int, recordCount);
    QFETCH(int, progressCalls);
    int calls = 0;
    std::string out;
    DataFileWriter::Write(numberedRecords(recordCount), "\n", false, [&](std::string_view bytes) { out.append(bytes); },
                          [&] { ++calls; });
    QCOMPARE(calls, progressCalls);
    // Each record ends in one LF and holds none itself, so the LFs count the records written. This
    // also shows that a progress call doesn't cut the output short.
    QCOMPARE(std::count(out.begin(), out.end(), '\n'), std::ptrdiff_t(recordCount));
}

void TestDataFile::throwingSinkStopsWriting()
{
    // Enough bytes that the writer hands them over in several pieces.
    const RecordList records = numberedRecords(200'000);
    int sinkCalls = 0, progressCalls = 0;
    const auto failOnSecondPiece = [&](std::string_view) {
        // Fails on the second piece, so the writer has already handed over one successfully and is
        // in the middle of its work.
        if (++sinkCalls == 2)
            throw std::runtime_error("disk full");
    };
    try {
        DataFileWriter::Write(records, "\n", false, failOnSecondPiece, [&] { ++progressCalls; });
        // Reached just when Write returns normally, which would mean that the failure was
        // swallowed and the caller would take the save for complete.
        QFAIL("the sink's exception did not reach the caller");
    } catch (const std::runtime_error& error) {
        QCOMPARE(QByteArray(error.what()), QByteArray("disk full"));
    }
    // A third call would mean that the writer went on handing over bytes after the failure, for
    // instance while cleaning up.
    QCOMPARE(sinkCalls, 2);
    QVERIFY(progressCalls > 0);
    // A full run over 200,000 records would report progress 200 times. Fewer calls show that the
    // writer stopped early, and more than 0 that it had got through at least a thousand records.
    QVERIFY(progressCalls < 200);
}

QTEST_APPLESS_MAIN(TestDataFile)
#include "tst_DataFile.moc"
