#include "PdfExport.h"
#include "PopplerTools.h"
#include "SubscriptionTable.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <stdexcept>

namespace {

const QDate Today(2031, 12, 24);

// A list whose rows cannot be read past the given one, as when the list breaks mid-export.
class BrokenList : public TableDataset {
public:
    BrokenList(TableDataset rows, int readableRows) : TableDataset(std::move(rows)), readableRows_(readableRows) {}

    QVariant Field(const QString& name) const override
    {
        if (CurrentRow() >= readableRows_)
            throw std::runtime_error("the list changed");
        return TableDataset::Field(name);
    }

private:
    int readableRows_;
};

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

}  // namespace

class PdfExportTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
    }

    void writesTheReport_data();
    void writesTheReport();
    void failedExportLeavesFilesAsTheyWere_data();
    void failedExportLeavesFilesAsTheyWere();

private:
    QString Path(const QString& name) const { return folder_->filePath(name); }

    std::unique_ptr<QTemporaryDir> folder_;
};

void PdfExportTest::writesTheReport_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("replacesAFile");
    QTest::newRow("empty list") << 0 << 1 << false;
    QTest::newRow("a few rows over an older file") << 3 << 1 << true;
    QTest::newRow("a full page") << 26 << 1 << false;
    QTest::newRow("one row more than a page") << 27 << 2 << false;
    QTest::newRow("a hundred rows") << 100 << 4 << false;
}

// The document's information, and on every page the title with the export date, the
// headings, the rows in order one per line and the page number.
void PdfExportTest::writesTheReport()
{
    QFETCH(int, rows);
    QFETCH(int, pages);
    QFETCH(bool, replacesAFile);
    const QString pdf = Path(QStringLiteral("Ra Divizevivaved.pdf"));
    if (replacesAFile)
        WriteFile(pdf, "an older export");
    TableDataset list = SubscriptionTable::Of(rows);

    PdfExport::Write(pdf, list, Today);

    const auto info = PopplerTools::Info(pdf);
    QCOMPARE(info.value("Title"), QStringLiteral("Ra Divizevivaved PDF Report"));
    QCOMPARE(info.value("Author"), QStringLiteral("Ra Divizevivaved"));
    QCOMPARE(info.value("Page size"), QStringLiteral("758 x 578 pts"));
    QCOMPARE(info.value("Pages").toInt(), pages);
    const QString title = QStringLiteral("Vantrell Subscriptions ") + QLocale::system().toString(Today, QLocale::ShortFormat);
    QStringList printedRows;
    for (int page = 1; page <= pages; ++page) {
        const QStringList lines = PopplerTools::Lines(pdf, page);
        QVERIFY(lines.size() >= 3);
        QCOMPARE(lines.at(0), title);
        QCOMPARE(lines.at(1), SubscriptionTable::Headings);
        QCOMPARE(lines.last(), QStringLiteral("Page # %1").arg(page));
        printedRows += lines.mid(2, lines.size() - 3);
    }
    QStringList expectedRows;
    for (int row = 1; row <= rows; ++row)
        expectedRows << SubscriptionTable::Line(row);
    QCOMPARE(printedRows, expectedRows);
    QCOMPARE(Entries(folder_->path()), QStringList{QStringLiteral("Ra Divizevivaved.pdf")});
}

void PdfExportTest::failedExportLeavesFilesAsTheyWere_data()
{
    QTest::addColumn<QString>("destination");
    QTest::addColumn<int>("readableRows");
    QTest::newRow("folder missing") << "missing/report.pdf" << 100;
    QTest::newRow("folder is a file") << "older.pdf/report.pdf" << 100;
    QTest::newRow("list fails on the last page, over an older file") << "older.pdf" << 80;
}

// Nothing is added to the folder and the older file keeps every byte.
void PdfExportTest::failedExportLeavesFilesAsTheyWere()
{
    QFETCH(QString, destination);
    QFETCH(int, readableRows);
    const QByteArray older = "%PDF-1.4 an older export";
    WriteFile(Path(QStringLiteral("older.pdf")), older);
    const QStringList before = Entries(folder_->path());
    BrokenList list(SubscriptionTable::Of(100), readableRows);

    try {
        PdfExport::Write(Path(destination), list, Today);
        QFAIL("the export did not fail");
    } catch (const std::runtime_error& error) {
        const QString message = QString::fromUtf8(error.what());
        QVERIFY2(message.contains(QDir::toNativeSeparators(Path(destination))), qPrintable(message));
    }
    QCOMPARE(Entries(folder_->path()), before);
    QCOMPARE(Contents(Path(QStringLiteral("older.pdf"))), older);
}

QTEST_MAIN(PdfExportTest)
#include "PdfExportTest.moc"
