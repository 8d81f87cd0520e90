/*
 * Writes workbooks into a temporary folder and checks them through WorkbookDump, so that what is
 * compared comes from a separate reader and not from the writing code. A file is read back only
 * after Close, which is what puts it on disk. Further tests expect exceptions for border codes,
 * cells and destinations that cannot be used, and the last one works directly on the library to
 * see which formats FormatCache shares.
 */
#include "FormatCache.h"
#include "Workbook.h"
#include "WorkbookDump.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <xlsxwriter.h>

#include <optional>
#include <stdexcept>

namespace {

// One entry per side, in the order of WorkbookDump::Cell::borders: left, right, top, bottom.
const QStringList NoBorders{"", "", "", ""};

// The sides are bits to be added up: 1 left, 2 right, 4 top, 8 bottom. The style is 0 for none, 1
// for thin or 5 for thick.
CellFormat Bordered(unsigned sides, unsigned style, bool bold = false)
{
    CellFormat format;
    format.SetBorder(sides, style);
    format.SetBold(bold);
    return format;
}

}  // namespace

class WorkbookTest : public QObject {
    Q_OBJECT

private:
    // Needs the folder that init creates, so it can be called only from a running test.
    QString PathOf(const QString& name) const { return folder_->filePath(name); }

    // A fresh folder for every test function and data row.
    std::optional<QTemporaryDir> folder_;

private slots:
    void init()
    {
        // Replacing the old folder deletes it with its files, so a workbook left by an earlier row
        // cannot satisfy a later check.
        folder_.emplace();
        QVERIFY(folder_->isValid());
    }

    void writesTextCellsWhereAsked()
    {
        Workbook workbook(PathOf("cells.xlsx").toStdString());
        Worksheet& sheet = workbook.AddWorksheet();
        const CellFormat plain = workbook.AddFormat();
        sheet.CellText(0, 0, plain, "Name");
        // An amount, a date and a number are written on purpose: each has to stay a text cell,
        // type "s", and not be converted.
        sheet.CellText(4, 0, plain, "$12.50");
        sheet.CellText(1, 2, plain, "03/07/2025");
        sheet.CellText(2, 2, plain, "42");
        // Column 16383 is the last of a sheet's 16384, counted from zero; the accented letters
        // show that UTF-8 survives the trip.
        sheet.CellText(16383, 3, plain, "Grüße");
        workbook.Close();

        const WorkbookDump dump = WorkbookDump::Read(PathOf("cells.xlsx"));
        QCOMPARE(dump.SheetNames(), QStringList{"Sheet1"});
        // Counting the cells catches any written besides the five looked up below.
        QCOMPARE(dump.CellCount(), 5);
        const QList<std::tuple<int, int, QString>> expected{
            {0, 0, "Name"}, {4, 0, "$12.50"}, {1, 2, "03/07/2025"}, {2, 2, "42"}, {16383, 3, "Grüße"}};
        for (const auto& [column, row, text] : expected) {
            QCOMPARE(dump.CellAt(column, row).text, text);
            QCOMPARE(dump.CellAt(column, row).type, "s");
        }
    }

    void drawsBordersAndBold_data()
    {
        QTest::addColumn<unsigned>("sides");
        QTest::addColumn<unsigned>("style");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QStringList>("borders");

        QTest::newRow("left thin") << 1u << 1u << false << QStringList{"thin", "", "", ""};
        QTest::newRow("right thick") << 2u << 5u << false << QStringList{"", "thick", "", ""};
        QTest::newRow("top thin") << 4u << 1u << false << QStringList{"", "", "thin", ""};
        QTest::newRow("bottom thick") << 8u << 5u << false << QStringList{"", "", "", "thick"};
        // 15 is 1 + 2 + 4 + 8, all four sides.
        QTest::newRow("all thin") << 15u << 1u << false << QStringList(4, "thin");
        QTest::newRow("all thick, bold") << 15u << 5u << true << QStringList(4, "thick");
        // Style 0 leaves every side without a line even though all four are named; bold does not
        // depend on the borders.
        QTest::newRow("none, bold") << 15u << 0u << true << NoBorders;
    }

    void drawsBordersAndBold()
    {
        QFETCH(unsigned, sides);
        QFETCH(unsigned, style);
        QFETCH(bool, bold);
        QFETCH(QStringList, borders);

        Workbook workbook(PathOf("look.xlsx").toStdString());
        CellFormat format = workbook.AddFormat();
        format.SetBorder(sides, style);
        format.SetBold(bold);
        workbook.AddWorksheet().CellText(1, 1, format, "boxed");
        workbook.Close();

        const WorkbookDump::Cell cell = WorkbookDump::Read(PathOf("look.xlsx")).CellAt(1, 1);
        QCOMPARE(cell.borders, borders);
        QCOMPARE(cell.bold, bold);
    }

    void refusesUnknownBorderCodes_data()
    {
        QTest::addColumn<unsigned>("sides");
        QTest::addColumn<unsigned>("style");

        // 16 is the first bit above the four sides; the style beside it is valid, so only the side
        // can be refused. The next two rows do the reverse.
        QTest::newRow("side bit 16") << 16u << 1u;
        QTest::newRow("style 2") << 15u << 2u;
        QTest::newRow("style 14") << 15u << 14u;
    }

    void refusesUnknownBorderCodes()
    {
        QFETCH(unsigned, sides);
        QFETCH(unsigned, style);

        CellFormat format;
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, format.SetBorder(sides, style));
    }

    void setsColumnWidths()
    {
        Workbook workbook(PathOf("widths.xlsx").toStdString());
        Worksheet& sheet = workbook.AddWorksheet();
        // Both ends of the range count: columns 0 to 8 get 20, column 9 is left alone and column
        // 10 gets 35.
        sheet.SetColumnWidth(0, 8, 20);
        sheet.SetColumnWidth(10, 10, 35);
        sheet.CellText(0, 0, workbook.AddFormat(), "A1");
        workbook.Close();

        // The file stores a width with the cell padding added, which a reader takes off.
        const WorkbookDump dump = WorkbookDump::Read(PathOf("widths.xlsx"));
        // Cutting to a whole number drops the padding: a width of 20 is stored as about 20.71 and
        // compares as 20.
        for (int column = 0; column <= 8; ++column)
            QCOMPARE(int(dump.ColumnWidth(column)), 20);
        QCOMPARE(dump.ColumnWidth(9), 0.0);
        QCOMPARE(int(dump.ColumnWidth(10)), 35);
    }

    void refusesCellsItCannotWrite_data()
    {
        QTest::addColumn<unsigned>("column");
        QTest::addColumn<unsigned>("row");
        QTest::addColumn<QString>("text");

        QTest::newRow("row before the current one") << 0u << 4u << "x";
        // One character over the limit for a cell.
        QTest::newRow("text over 32767 characters") << 0u << 5u << QString(32768, 'x');
        QTest::newRow("column past the last") << 16384u << 5u << "x";
        // 65536 is 2 to the 16th, so cut down to 16 bits it would be 0 and the text would land in
        // the first column.
        QTest::newRow("column that would wrap to A") << 65536u << 5u << "x";
        // A sheet has 1048576 rows, so the last index is 1048575.
        QTest::newRow("row past the last") << 0u << 1048576u << "x";
    }

    void refusesCellsItCannotWrite()
    {
        QFETCH(unsigned, column);
        QFETCH(unsigned, row);
        QFETCH(QString, text);

        Workbook workbook(PathOf("refused.xlsx").toStdString());
        Worksheet& sheet = workbook.AddWorksheet();
        // Makes row 5 the current one, so that row 4 lies behind it. The other cases use row 5 or
        // a later one, which leaves their own column, row or text as the reason for the exception.
        sheet.CellText(0, 5, workbook.AddFormat(), "current row");
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 sheet.CellText(column, row, workbook.AddFormat(), text.toStdString()));
    }

    // The caller names the file, which may be a temporary one the user never chose; the
    // message is the system's reason, not the library's code.
    void reportsAnUnwritableDestinationOnClose()
    {
        // The folder "missing" is never created, so the file cannot be opened; the error is
        // expected from Close, not from the calls before it.
        const QString destination = PathOf("missing/book.xlsx");
        Workbook workbook(destination.toStdString());
        workbook.AddWorksheet().CellText(0, 0, workbook.AddFormat(), "lost");
        try {
            workbook.Close();
            QFAIL("Close succeeded");
        } catch (const std::runtime_error& error) {
            QCOMPARE(QString(error.what()), QStringLiteral("No such file or directory"));
        }
        QVERIFY(!QFile::exists(destination));
    }

    void writesNothingUnlessClosed()
    {
        {
            // The inner block ends the workbook's life without Close before the check looks for
            // its file.
            Workbook workbook(PathOf("dropped.xlsx").toStdString());
            workbook.AddWorksheet().CellText(0, 0, workbook.AddFormat(), "dropped");
        }
        QVERIFY(!QFile::exists(PathOf("dropped.xlsx")));
    }

    void alikeFormatsShareOneLibraryFormat()
    {
        lxw_workbook* library = workbook_new(PathOf("unused.xlsx").toUtf8().constData());
        FormatCache cache(library);
        CellFormat boldFirst;
        // Bold is set before the border here, the reverse of Bordered, to show that the order of
        // the calls does not make two formats differ.
        boldFirst.SetBold(true);
        boldFirst.SetBorder(CellFormat::AllSides, CellFormat::ThickBorder);

        lxw_format* thin = cache.For(Bordered(CellFormat::AllSides, CellFormat::ThinBorder));
        QCOMPARE(cache.For(Bordered(CellFormat::AllSides, CellFormat::ThinBorder)), thin);
        lxw_format* thick = cache.For(Bordered(CellFormat::AllSides, CellFormat::ThickBorder, true));
        QCOMPARE(cache.For(boldFirst), thick);
        QVERIFY(thick != thin);
        // Same borders but not bold, so it must not get the bold format.
        QVERIFY(cache.For(Bordered(CellFormat::AllSides, CellFormat::ThickBorder)) != thick);
        // Frees the library's formats along with the workbook without writing a file. It comes
        // last because thin and thick point to those formats.
        lxw_workbook_free(library);
    }
};

// Runs with a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(WorkbookTest)
#include "WorkbookTest.moc"
