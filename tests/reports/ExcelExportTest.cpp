#include "ExcelExport.h"
#include "WorkbookDump.h"

#include <QDir>
#include <QFile>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <stdexcept>

namespace {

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

void FillList(QStandardItemModel& list, int rows, const QStringList& headings)
{
    list.setColumnCount(int(headings.size()));
    list.setHorizontalHeaderLabels(headings);
    for (int row = 0; row < rows; ++row) {
        QList<QStandardItem*> cells;
        for (int column = 0; column < headings.size(); ++column)
            cells << new QStandardItem(SampleText(row, column));
        list.appendRow(cells);
    }
}

void Export(const QString& destination, const QStandardItemModel& list)
{
    ExcelExport::Write(destination, list, "$25.00", "$7.99", "03/07/2025");
}

enum class AtDestination { Nothing, File, Folder };

}  // namespace

Q_DECLARE_METATYPE(AtDestination)

class ExcelExportTest : public QObject {
    Q_OBJECT

private:
    QString PathOf(const QString& name) const { return folder_->filePath(name); }
    QStringList FolderEntries() const
    {
        return QDir(folder_->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // A fresh folder for every test function and data row.
    std::optional<QTemporaryDir> folder_;

    static void VerifyBoxed(const WorkbookDump::Cell& cell, const QString& text, bool heavy)
    {
        QCOMPARE(cell.text, text);
        QCOMPARE(cell.type, "s");
        QCOMPARE(cell.bold, heavy);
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

        QTest::newRow("empty list") << 0 << NineHeadings;
        QTest::newRow("three rows") << 3 << NineHeadings;
        QTest::newRow("twelve columns") << 2 << NineHeadings + QStringList{"Notes", "Owner", "Card"};
    }

    void laysOutTheList()
    {
        QFETCH(int, rows);
        QFETCH(QStringList, headings);
        QStandardItemModel list;
        FillList(list, rows, headings);

        Export(PathOf("list.xlsx"), list);

        const WorkbookDump dump = WorkbookDump::Read(PathOf("list.xlsx"));
        const int columns = int(headings.size());
        QCOMPARE(dump.SheetNames(), QStringList{"Sheet1"});
        QCOMPARE(dump.CellCount(), columns * (rows + 1) + 6);
        for (int column = 0; column < columns; ++column) {
            VerifyBoxed(dump.CellAt(column, 0), headings[column], true);
            for (int row = 0; row < rows; ++row)
                VerifyBoxed(dump.CellAt(column, row + 1), SampleText(row, column), false);
            QCOMPARE(int(dump.ColumnWidth(column)), 20);
        }
        QCOMPARE(dump.ColumnWidth(columns), 0.0);

        const QList<std::tuple<int, QString, QString>> totals{
            {rows + 2, "Still due this month:", "$25.00"},
            {rows + 3, "Due next month:", "$7.99"},
            {rows + 5, "Current Date:", "03/07/2025"}};
        for (const auto& [row, label, value] : totals) {
            VerifyBoxed(dump.CellAt(3, row), label, true);
            VerifyBoxed(dump.CellAt(4, row), value, true);
        }
    }

    void sharesAlikeFormats()
    {
        QStandardItemModel list;
        FillList(list, 1000, NineHeadings);

        Export(PathOf("long.xlsx"), list);

        // The default style, the bold thick box and the thin box.
        QCOMPARE(WorkbookDump::Read(PathOf("long.xlsx")).CellStyleCount(), 3);
    }

    void replacesAnExistingFile()
    {
        const QString destination = PathOf("list.xlsx");
        QFile existing(destination);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("an older export");
        existing.close();
        QVERIFY(existing.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
        const QFile::Permissions ownerOnly = QFile::permissions(destination);
        QStandardItemModel list;
        FillList(list, 1, NineHeadings);

        Export(destination, list);

        QCOMPARE(WorkbookDump::Read(destination).CellAt(0, 1).text, "Streamer 0");
        QCOMPARE(QFile::permissions(destination), ownerOnly);
        QCOMPARE(FolderEntries(), QStringList{"list.xlsx"});
    }

    void failsLeavingTheFolderAsItWas_data()
    {
        QTest::addColumn<QString>("destination");
        QTest::addColumn<AtDestination>("atDestination");
        QTest::addColumn<QString>("firstCell");
        QTest::addColumn<QString>("reason");

        QTest::newRow("missing folder")
            << "missing/list.xlsx" << AtDestination::Nothing << "Netflix" << "No such file or directory";
        QTest::newRow("text too long for a cell, over an existing file")
            << "list.xlsx" << AtDestination::File << QString(40000, 'x') << "32,767";
        QTest::newRow("destination is a folder")
            << "list.xlsx" << AtDestination::Folder << "Netflix" << "directory";
    }

    void failsLeavingTheFolderAsItWas()
    {
        QFETCH(QString, destination);
        QFETCH(AtDestination, atDestination);
        QFETCH(QString, firstCell);
        QFETCH(QString, reason);
        const QByteArray olderExport = "an older export";
        if (atDestination == AtDestination::File) {
            QFile existing(PathOf(destination));
            QVERIFY(existing.open(QIODevice::WriteOnly));
            existing.write(olderExport);
        }
        if (atDestination == AtDestination::Folder)
            QVERIFY(QDir(folder_->path()).mkdir(destination));
        const QStringList entriesBefore = FolderEntries();
        QStandardItemModel list;
        FillList(list, 2, NineHeadings);
        list.item(0, 0)->setText(firstCell);

        try {
            Export(PathOf(destination), list);
            QFAIL("The export succeeded");
        } catch (const std::runtime_error& error) {
            QVERIFY2(QString(error.what()).contains(reason), error.what());
        }

        QCOMPARE(FolderEntries(), entriesBefore);
        if (atDestination == AtDestination::File) {
            QFile existing(PathOf(destination));
            QVERIFY(existing.open(QIODevice::ReadOnly));
            QCOMPARE(existing.readAll(), olderExport);
        }
    }
};

QTEST_GUILESS_MAIN(ExcelExportTest)
#include "ExcelExportTest.moc"
