/*
 * Writes ReportSnapshot values to .xlsx files with ExcelExport and checks the result through
 * WorkbookDump, which gives back cells, styles and widths by column and row, both counted from 0.
 * Snapshot() makes the lists and SampleText() their texts, so a test can work out what any cell
 * should hold from its position alone. The first tests cover layout, totals and what a cell can
 * hold; the rest cover the file itself: replacing one, writing through a link, and failures that
 * must leave the older export and the folder unchanged. Each test function and data row gets a new
 * folder from init().
 */
#include "../support/TestFiles.h"
#include "ExcelExport.h"
#include "ReportSnapshot.h"
#include "../support/SmallDisk.h"
#include "WorkbookDump.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>

namespace {

// In the order of the record's fields: heading 0 stands over field 0, and so on.
const QStringList NineHeadings{"Name", "Type", "Platform", "Payment Gateway", "Cost",
                               "Billing Cycle", "Last Payment Date", "Auto Renews", "Expires"};

// A shown row's text in a column; the extra columns a widened data file brings have
// texts of their own.
QString SampleText(int row, int column)
{
    const QStringList subscription{QStringLiteral("Streamer %1").arg(row), "Streaming", "Web",
                                   "PayPal", "$12.50", "Monthly", "03/07/2025", "04/07/2025", "No"};
    return column < subscription.size() ? subscription[column]
                                        : QStringLiteral("extra %1.%2").arg(row).arg(column);
}

RecordPtr RecordOf(const QByteArrayList& fields)
{
    auto record = std::make_shared<SubscriptionRecord>();
    for (qsizetype key = 0; key < fields.size(); ++key)
        record->setField(static_cast<std::size_t>(key), fields[key].toStdString());
    return record;
}

// Rows of `keys` fields each, under the given headings.
ReportSnapshot Snapshot(int rows, const QStringList& headings, int keys = -1)
{
    // The totals are fixed texts that do not follow from the rows: three rows at $12.50 would make
    // $37.50, yet the snapshot says $25.00. An export that added up the costs itself would
    // therefore be noticed.
    ReportSnapshot snapshot{headings, {}, "$25.00", "$7.99", QDate(2025, 3, 7)};
    for (int row = 0; row < rows; ++row) {
        QByteArrayList fields;
        // A negative `keys` stands for one field per heading; any other number makes records
        // shorter or longer than the heading row.
        for (int column = 0; column < (keys < 0 ? headings.size() : keys); ++column)
            fields << SampleText(row, column).toUtf8();
        snapshot.rows.push_back(RecordOf(fields));
    }
    return snapshot;
}

// A failure names the file the user chose and the system's reason, never a working file
// nor the library's codes.
void VerifyMessage(const std::runtime_error& error, const QString& destination, const QString& reason)
{
    // A failed check returns from this helper only. The calling test goes on to look at the
    // folder, and is still reported as failed.
    const QString message = QString::fromUtf8(error.what());
    QVERIFY2(message.startsWith(QDir::toNativeSeparators(destination) + ": "), error.what());
    QVERIFY2(message.contains(reason), error.what());
    for (const char* hidden : {".part", "vantrell-", "ZIP_", "LXW"})
        QVERIFY2(!message.contains(QLatin1String(hidden)), error.what());
}

// What a test puts at the destination before it exports.
enum class AtDestination { Nothing, File, ReadOnlyFile, Folder };

}  // namespace

Q_DECLARE_METATYPE(AtDestination)

class ExcelExportTest : public QObject {
    Q_OBJECT

private:
    QString PathOf(const QString& name) const { return folder_->filePath(name); }

    // A fresh folder for every test function and data row.
    std::optional<QTemporaryDir> folder_;

    // Heavy cells, the headings and the totals, are bold in a thick box; the list's own cells are
    // plain in a thin one.
    static void VerifyBoxed(const WorkbookDump::Cell& cell, const QString& text, bool heavy)
    {
        QCOMPARE(cell.text, text);
        // An empty cell keeps its box but holds no text to type.
        if (!text.isEmpty())
            QCOMPARE(cell.type, "s");
        QCOMPARE(cell.bold, heavy);
        // One entry for each of the cell's four sides, all of the same weight.
        QCOMPARE(cell.borders, QStringList(4, heavy ? "thick" : "thin"));
    }

private slots:
    void init()
    {
        folder_.emplace();
        QVERIFY(folder_->isValid());
    }

    void laysOutTheList_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<int>("keys");  // fields each record holds; -1 for one per heading

        QTest::newRow("empty list") << 0 << NineHeadings << -1;
        QTest::newRow("three rows") << 3 << NineHeadings << -1;
        // Twelve headings, two of them without text; those columns still get their boxes and their
        // width.
        QTest::newRow("twelve columns") << 2 << NineHeadings + QStringList{"Notes", "", ""} << -1;
        // The last four of the nine columns have no field, and their cells are boxed but empty.
        QTest::newRow("records shorter than the headings") << 2 << NineHeadings << 5;
        // Fields 9 to 11 have no heading above them and must not be written.
        QTest::newRow("records longer than the headings") << 2 << NineHeadings << 12;
    }

    void laysOutTheList()
    {
        QFETCH(int, rows);
        QFETCH(QStringList, headings);
        QFETCH(int, keys);
        const ReportSnapshot snapshot = Snapshot(rows, headings, keys);

        ExcelExport::Write(PathOf("list.xlsx"), snapshot);

        const WorkbookDump dump = WorkbookDump::Read(PathOf("list.xlsx"));
        const int columns = int(headings.size());
        // The columns that can hold text: 5 of 9 for short records, 9 of 9 for long ones.
        const int filled = keys < 0 ? columns : std::min(keys, columns);
        QCOMPARE(dump.SheetNames(), QStringList{"Sheet1"});
        // The heading row and the list, plus label and value for each of the two totals and the
        // date. Three rows of nine columns make 9 * 4 + 6 = 42. A stray cell anywhere on the sheet
        // breaks the count.
        QCOMPARE(dump.CellCount(), columns * (rows + 1) + 6);
        for (int column = 0; column < columns; ++column) {
            VerifyBoxed(dump.CellAt(column, 0), headings[column], true);
            for (int row = 0; row < rows; ++row)
                VerifyBoxed(dump.CellAt(column, row + 1), column < filled ? SampleText(row, column) : QString(), false);
            // The conversion drops a fraction the file may hold, so only the whole characters are
            // compared.
            QCOMPARE(int(dump.ColumnWidth(column)), 20);
        }
        QCOMPARE(dump.ColumnWidth(columns), 0.0);
        // Row 1 is the first below the headings, where a surplus tenth field would appear.
        QVERIFY(!dump.HasCell(columns, 1));
    }

    void writesTheTotalsAndDateOfTheSnapshot_data()
    {
        QTest::addColumn<QString>("stillDue");
        QTest::addColumn<QString>("dueNext");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("todayText");

        QTest::newRow("March") << "$25.00" << "$7.99" << QDate(2025, 3, 7) << "03/07/2025";
        QTest::newRow("large totals, last day of a year") << "$1,249.99" << "$0.00" << QDate(1999, 12, 31) << "12/31/1999";
        // The texts must arrive as they are, even when they are no amounts; nothing may be parsed
        // or formatted anew.
        QTest::newRow("totals as the window shows them, whatever they say")
            << "Can't total" << "" << QDate(2024, 2, 29) << "02/29/2024";
    }

    void writesTheTotalsAndDateOfTheSnapshot()
    {
        QFETCH(QString, stillDue);
        QFETCH(QString, dueNext);
        QFETCH(QDate, today);
        QFETCH(QString, todayText);
        const int rows = 2;
        ReportSnapshot snapshot = Snapshot(rows, NineHeadings);
        snapshot.stillDue = stillDue;
        snapshot.dueNext = dueNext;
        snapshot.today = today;

        ExcelExport::Write(PathOf("list.xlsx"), snapshot);

        const WorkbookDump dump = WorkbookDump::Read(PathOf("list.xlsx"));
        // With two rows the list fills sheet rows 0 to 2, row 3 stays free, the totals are in rows
        // 4 and 5, and the date is in row 7 after another free row. Labels stand in column 3,
        // values in column 4.
        const QList<std::tuple<int, QString, QString>> totals{
            {rows + 2, "Still due this month:", stillDue},
            {rows + 3, "Due next month:", dueNext},
            {rows + 5, "Current Date:", todayText}};
        for (const auto& [row, label, value] : totals) {
            VerifyBoxed(dump.CellAt(3, row), label, true);
            VerifyBoxed(dump.CellAt(4, row), value, true);
        }
        QVERIFY(!dump.HasCell(3, rows + 4));
    }

    // Texts stay raw bytes from the file; one that is not UTF-8 must not spoil the workbook.
    void writesAFieldThatIsNotUtf8()
    {
        ReportSnapshot snapshot = Snapshot(0, NineHeadings);
        snapshot.rows.push_back(RecordOf({"Caf\xe9 Stream", "Streaming"}));

        ExcelExport::Write(PathOf("list.xlsx"), snapshot);

        QCOMPARE(WorkbookDump::Read(PathOf("list.xlsx")).CellAt(0, 1).text, QStringLiteral("Caf\uFFFD Stream"));
    }

    // Every character a cell can hold arrives; what it cannot is replaced or cut, and said.
    void writesWhatACellCanHold_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<bool>("replaced");
        // Exactly LongestCell characters but one byte more in UTF-8, as the last letter takes two.
        // It passes only if the limit counts characters, not bytes.
        const QString longest = QString(ExcelExport::LongestCell - 1, 'x') + QStringLiteral("\u00e9");
        // The length is given because a QByteArray made from the bare literal would stop at the
        // NUL. The 12 bytes are 6, the NUL and 5.
        QTest::newRow("a NUL byte keeps the rest") << QByteArray("Before\0After", 12) << "Before\uFFFDAfter" << false << true;
        QTest::newRow("control characters") << QByteArray("Bell\x07here\x01") << "Bell\uFFFDhere\uFFFD" << false << true;
        QTest::newRow("line feeds stay") << QByteArray("two\nlines") << "two\nlines" << false << false;
        QTest::newRow("a CR does not") << QByteArray("ends\r") << "ends\uFFFD" << false << true;
        QTest::newRow("the longest a cell holds")
            << longest.toUtf8() << longest << false << false;
        // The character over the limit is dropped whole, which counts as cut but not as replaced.
        QTest::newRow("one character more is cut")
            << (longest + QStringLiteral("\u20ac")).toUtf8() << longest << true << false;
        QTest::newRow("a 5 MB field") << QByteArray(5 << 20, 'y') << QString(ExcelExport::LongestCell, 'y') << true << false;
    }

    void writesWhatACellCanHold()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, cell);
        QFETCH(bool, cut);
        QFETCH(bool, replaced);
        // The sample record takes sheet row 1, so the record under test is in row 2.
        ReportSnapshot snapshot = Snapshot(1, NineHeadings);
        snapshot.rows.push_back(std::make_shared<SubscriptionRecord>(
            SubscriptionRecord::fromLine("Name\tType\t" + field.toStdString())));

        const ExcelExport::Outcome outcome = ExcelExport::Write(PathOf("list.xlsx"), snapshot);

        const WorkbookDump dump = WorkbookDump::Read(PathOf("list.xlsx"));
        QCOMPARE(dump.CellAt(2, 2).text, cell);
        // The column after the long text must stay empty: what does not fit is cut, not carried
        // over into the next cell.
        QCOMPARE(dump.CellAt(3, 2).text, QString());
        // cutRows counts the list's rows from 1, so the second record is 2.
        QCOMPARE(outcome.cutRows, cut ? std::vector<std::size_t>{2} : std::vector<std::size_t>{});
        QCOMPARE(outcome.replacedCharacters, replaced);
    }

    // The list has 9 * 1001 + 6 = 9015 cells. A format made anew for each cell or row would swell
    // the style table, so the number of styles must not grow with the list.
    void sharesAlikeFormats()
    {
        ExcelExport::Write(PathOf("long.xlsx"), Snapshot(1000, NineHeadings));

        // The default style, the bold thick box and the thin box.
        QCOMPARE(WorkbookDump::Read(PathOf("long.xlsx")).CellStyleCount(), 3);
    }

    void replacesAnExistingFile()
    {
        const QString destination = PathOf("list.xlsx");
        TestFiles::Write(destination, "an older export");
        QVERIFY(QFile::setPermissions(destination, QFile::ReadOwner | QFile::WriteOwner));
        // Read back instead of reusing the flags just set, because QFile::permissions() also
        // reports what the current user may do.
        const QFile::Permissions ownerOnly = QFile::permissions(destination);

        ExcelExport::Write(destination, Snapshot(1, NineHeadings));

        QCOMPARE(WorkbookDump::Read(destination).CellAt(0, 1).text, "Streamer 0");
        QCOMPARE(QFile::permissions(destination), ownerOnly);
        // Shows as well that no working file is left beside the workbook.
        QCOMPARE(TestFiles::FolderEntries(folder_->path()), QStringList{"list.xlsx"});
    }

    // The link stays; the workbook goes where it points.
    void writesThroughASymbolicLink()
    {
        QVERIFY(QDir(folder_->path()).mkdir("exports"));
        const QString target = PathOf("exports/list.xlsx");
        TestFiles::Write(target, "an older export");
        // A relative target is resolved from the link's own folder, not from the directory the
        // test runs in.
        std::filesystem::create_symlink("exports/list.xlsx", PathOf("list.xlsx").toStdString());

        ExcelExport::Write(PathOf("list.xlsx"), Snapshot(1, NineHeadings));

        // Replacing the link itself with a new file would give a readable workbook too, so the
        // link is checked on its own.
        QVERIFY(QFileInfo(PathOf("list.xlsx")).isSymLink());
        QCOMPARE(WorkbookDump::Read(target).CellAt(0, 1).text, "Streamer 0");
        QCOMPARE(TestFiles::FolderEntries(folder_->path()), (QStringList{"exports", "list.xlsx"}));
        QCOMPARE(TestFiles::FolderEntries(PathOf("exports")), QStringList{"list.xlsx"});
    }

    void failsLeavingTheFolderAsItWas_data()
    {
        QTest::addColumn<QString>("destination");
        QTest::addColumn<AtDestination>("atDestination");
        QTest::addColumn<QString>("firstCell");
        QTest::addColumn<QString>("reason");

        QTest::newRow("missing folder")
            << "missing/list.xlsx" << AtDestination::Nothing << "Netflix" << "No such file or directory";
        QTest::newRow("destination is a folder")
            << "list.xlsx" << AtDestination::Folder << "Netflix" << "folder";
        QTest::newRow("read-only workbook")
            << "list.xlsx" << AtDestination::ReadOnlyFile << "Netflix" << "read-only";
    }

    void failsLeavingTheFolderAsItWas()
    {
        QFETCH(QString, destination);
        QFETCH(AtDestination, atDestination);
        QFETCH(QString, firstCell);
        QFETCH(QString, reason);
        const QByteArray olderExport = "an older export";
        if (atDestination == AtDestination::File || atDestination == AtDestination::ReadOnlyFile)
            TestFiles::Write(PathOf(destination), olderExport);
        // Only after the older export has been written, as a read-only file could not be filled
        // any more.
        if (atDestination == AtDestination::ReadOnlyFile)
            QVERIFY(QFile::setPermissions(PathOf(destination), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        if (atDestination == AtDestination::Folder)
            QVERIFY(QDir(folder_->path()).mkdir(destination));
        // Taken once the destination is prepared, so the comparison at the end sees only what the
        // export did.
        const QStringList entriesBefore = TestFiles::FolderEntries(folder_->path());
        ReportSnapshot snapshot = Snapshot(2, NineHeadings);
        snapshot.rows.front()->setField(0, firstCell.toStdString());

        try {
            ExcelExport::Write(PathOf(destination), snapshot);
            QFAIL("The export succeeded");
        } catch (const std::runtime_error& error) {
            VerifyMessage(error, PathOf(destination), reason);
        }

        QCOMPARE(TestFiles::FolderEntries(folder_->path()), entriesBefore);
        if (atDestination == AtDestination::File || atDestination == AtDestination::ReadOnlyFile)
            QCOMPARE(TestFiles::Contents(PathOf(destination)), olderExport);
    }

    void namesTheReasonOfAFullDisk()
    {
        // A full disk needs a file system of its own; where none can be set up, the test is
        // skipped instead of failing.
        const SmallDisk disk;
        if (!disk.Problem().isEmpty())
            QSKIP(qPrintable("no small disk to fill: " + disk.Problem()));
        const QString destination = disk.FilePath("list.xlsx");
        const QByteArray olderExport = "an older export";
        TestFiles::Write(destination, olderExport);
        // The older export has to be there first, since nothing more fits afterwards.
        disk.Fill();

        try {
            ExcelExport::Write(destination, Snapshot(500, NineHeadings));
            QFAIL("The export succeeded");
        } catch (const std::runtime_error& error) {
            // Compared in full, so no code of the workbook library can hide behind the system's
            // reason.
            QCOMPARE(QString::fromUtf8(error.what()), QDir::toNativeSeparators(destination) + ": No space left on device");
        }

        QCOMPARE(TestFiles::Contents(destination), olderExport);
        QCOMPARE(disk.Entries(), QStringList{"list.xlsx"});
    }
};

QTEST_GUILESS_MAIN(ExcelExportTest)
#include "ExcelExportTest.moc"
