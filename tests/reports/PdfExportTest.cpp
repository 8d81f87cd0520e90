#include "../support/TestFiles.h"
#include "PdfExport.h"
#include "PopplerTools.h"
#include "QpdfCheck.h"
#include "../support/SmallDisk.h"
#include "SubscriptionTable.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPdfWriter>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

const QDate Today(2031, 12, 24);

// The report's lines from the first page on, headings and page numbers left out.
QStringList PrintedRows(const QString& pdf, int pages)
{
    QStringList rows;
    for (int page = 1; page <= pages; ++page) {
        const QStringList lines = PopplerTools::Lines(pdf, page);
        rows += lines.mid(2, lines.size() - 3);
    }
    return rows;
}

// A row as the export draws it: on a PDF writer at its usual resolution.
QString Line(int number)
{
    static QBuffer nowhere;
    static const QPdfWriter writer(&nowhere);
    return SubscriptionTable::Line(number, writer);
}

}  // namespace

Q_DECLARE_METATYPE(ReportSnapshot)

class PdfExportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The drawing is made in the temporary folder; a folder of the test's own shows
        // whether it is cleaned up.
        QVERIFY(temporary_.isValid());
        exportFolders_ = QDir::tempPath();
        qputenv("TMPDIR", QFile::encodeName(temporary_.path()));
        QCOMPARE(QDir::tempPath(), temporary_.path());
    }
    void init()
    {
        folder_ = std::make_unique<QTemporaryDir>(exportFolders_ + QStringLiteral("/pdf-export-XXXXXX"));
        QVERIFY(folder_->isValid());
    }
    void cleanup() { QCOMPARE(TestFiles::FolderEntries(temporary_.path()), QStringList()); }

    void writesTheReport_data();
    void writesTheReport();
    void printsTheRowsAsShown_data();
    void printsTheRowsAsShown();
    void readsAtOneSize();
    void failedExportLeavesFilesAsTheyWere_data();
    void failedExportLeavesFilesAsTheyWere();
    void namesTheReasonOfAFullDisk();
    void needsNoRoomInTheTemporaryFolder();

private:
    QString Path(const QString& name) const { return folder_->filePath(name); }

    QTemporaryDir temporary_;
    QString exportFolders_;  // where the folders for the exports go, outside temporary_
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
        TestFiles::Write(pdf, "an older export");

    PdfExport::Write(pdf, SubscriptionTable::Of(rows, Today));

    const QString faults = QpdfCheck::StructureFaults(pdf);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
    const auto info = PopplerTools::Info(pdf);
    QCOMPARE(info.value("Title"), QStringLiteral("Ra Divizevivaved PDF Report"));
    QCOMPARE(info.value("Author"), QStringLiteral("Ra Divizevivaved"));
    QCOMPARE(info.value("Page size"), QStringLiteral("758 x 578 pts"));
    QCOMPARE(info.value("Pages").toInt(), pages);
    const QString title = QStringLiteral("Vantrell Subscriptions ") + QLocale::system().toString(Today, QLocale::ShortFormat);
    for (int page = 1; page <= pages; ++page) {
        const QStringList lines = PopplerTools::Lines(pdf, page);
        QVERIFY(lines.size() >= 3);
        QCOMPARE(lines.at(0), title);
        QCOMPARE(lines.at(1), SubscriptionTable::Headings);
        QCOMPARE(lines.last(), QStringLiteral("Page # %1").arg(page));
    }
    QStringList expectedRows;
    for (int row = 1; row <= rows; ++row)
        expectedRows << Line(row);
    QCOMPARE(PrintedRows(pdf, pages), expectedRows);
    QCOMPARE(TestFiles::FolderEntries(folder_->path()), QStringList{QStringLiteral("Ra Divizevivaved.pdf")});
}

void PdfExportTest::printsTheRowsAsShown_data()
{
    QTest::addColumn<ReportSnapshot>("snapshot");
    QTest::addColumn<QStringList>("lines");

    // The list sorted by cost, highest first.
    ReportSnapshot sorted = SubscriptionTable::Of(0);
    for (int number : {9, 2, 5})
        sorted.rows.push_back(SubscriptionTable::Record(SubscriptionTable::Row(number)));
    QTest::newRow("in the list's order") << sorted
        << QStringList{Line(9), Line(2), Line(5)};

    // Hand-edited lines may hold fewer fields, or more than the report has columns for.
    ReportSnapshot uneven = SubscriptionTable::Of(0);
    uneven.rows.push_back(SubscriptionTable::Record({"Short", "Streaming", "Web"}));
    uneven.rows.push_back(SubscriptionTable::Record(SubscriptionTable::Row(4) + QStringList{"a note"}));
    QTest::newRow("records of uneven length") << uneven
        << QStringList{"Short Streaming Web", Line(4)};

    // A wider file adds columns with empty headings; the report keeps its nine.
    ReportSnapshot wide = SubscriptionTable::Of(2);
    wide.headings << QString() << QString();
    QTest::newRow("a wider list") << wide << QStringList{Line(1), Line(2)};
}

void PdfExportTest::printsTheRowsAsShown()
{
    QFETCH(ReportSnapshot, snapshot);
    QFETCH(QStringList, lines);
    const QString pdf = Path(QStringLiteral("report.pdf"));

    PdfExport::Write(pdf, snapshot);

    QCOMPARE(PrintedRows(pdf, 1), lines);
}

// Long texts keep the size of the others and end in "…" inside their own column; the
// headings, shrunk to fit, share one size.
void PdfExportTest::readsAtOneSize()
{
    ReportSnapshot snapshot = SubscriptionTable::Of(1, Today);
    QStringList longRow = SubscriptionTable::Row(2);
    longRow[0] = QStringLiteral("Ultra Premium Family Streaming Bundle with Sports, Movies and Kids Add-ons 2026");
    longRow[3] = QStringLiteral("Credit Card ending 4242 (joint account)");
    snapshot.rows.push_back(SubscriptionTable::Record(longRow));
    const QString pdf = Path(QStringLiteral("report.pdf"));

    PdfExport::Write(pdf, snapshot);

    // In points down the page: the headings within 21.6 to 36, the rows below 38.16, each
    // 18 high. Across, a text may run on to a point inside its column's frame: the name up to
    // 98.08, the payment gateway from 260.64 up to 342.16; the cost starts at 345.6.
    QList<double> headingHeights, rowHeights;
    QStringList secondName, secondGateway;
    for (const PopplerTools::Word& word : PopplerTools::Words(pdf, 1)) {
        const double top = word.box.top();
        if (top >= 21.6 && word.box.bottom() <= 36.5)
            headingHeights << word.box.height();
        if (top < 38.16 || top > 38.16 + 36)
            continue;
        rowHeights << word.box.height();
        if (top < 38.16 + 18)
            continue;
        if (word.box.left() < 94.32) {
            secondName << word.text;
            QVERIFY2(word.box.right() <= 98.08 + 0.5, qPrintable(word.text));
        } else if (word.box.left() >= 260.64 - 0.5 && word.box.left() < 345.6) {
            secondGateway << word.text;
            QVERIFY2(word.box.right() <= 342.16 + 0.5, qPrintable(word.text));
        }
    }
    for (const QStringList& cut : {secondName, secondGateway})
        QVERIFY2(cut.join(' ').endsWith(QChar(0x2026)), qPrintable(cut.join(' ')));
    QVERIFY(longRow[0].startsWith(secondName.join(' ').chopped(1).trimmed()));
    QCOMPARE(headingHeights.size(), SubscriptionTable::Headings.count(QLatin1Char(' ')) + 1);
    for (const QList<double>& heights : {headingHeights, rowHeights}) {
        const auto [smallest, largest] = std::minmax_element(heights.begin(), heights.end());
        QVERIFY2(*largest - *smallest < 0.05, qPrintable(QStringLiteral("%1 to %2").arg(*smallest).arg(*largest)));
    }
    QVERIFY(headingHeights.first() < rowHeights.first());
}

void PdfExportTest::failedExportLeavesFilesAsTheyWere_data()
{
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder missing") << "missing/report.pdf" << "No such file or directory";
    QTest::newRow("folder is a file") << "older.pdf/report.pdf" << "Not a directory";
    QTest::newRow("read-only older file") << "read-only.pdf" << "The file is read-only.";
}

// Nothing is added to the folder and the older files keep every byte.
void PdfExportTest::failedExportLeavesFilesAsTheyWere()
{
    QFETCH(QString, destination);
    QFETCH(QString, reason);
    const QByteArray older = "%PDF-1.4 an older export";
    TestFiles::Write(Path(QStringLiteral("older.pdf")), older);
    TestFiles::Write(Path(QStringLiteral("read-only.pdf")), older);
    QVERIFY(QFile::setPermissions(Path(QStringLiteral("read-only.pdf")), QFile::ReadOwner | QFile::ReadGroup));
    const QStringList before = TestFiles::FolderEntries(folder_->path());

    try {
        PdfExport::Write(Path(destination), SubscriptionTable::Of(100, Today));
        QFAIL("the export did not fail");
    } catch (const std::runtime_error& error) {
        QCOMPARE(QString::fromUtf8(error.what()), QDir::toNativeSeparators(Path(destination)) + ": " + reason);
    }
    QCOMPARE(TestFiles::FolderEntries(folder_->path()), before);
    QCOMPARE(TestFiles::Contents(Path(QStringLiteral("older.pdf"))), older);
    QCOMPARE(TestFiles::Contents(Path(QStringLiteral("read-only.pdf"))), older);
}

// A report that breaks off on a full disk leaves the older file whole.
void PdfExportTest::namesTheReasonOfAFullDisk()
{
    const SmallDisk disk;
    if (!disk.Problem().isEmpty())
        QSKIP(qPrintable("no small disk to fill: " + disk.Problem()));
    const QString destination = disk.FilePath(QStringLiteral("older.pdf"));
    const QByteArray older = "%PDF-1.4 an older export";
    TestFiles::Write(destination, older);
    disk.Fill();

    try {
        PdfExport::Write(destination, SubscriptionTable::Of(100, Today));
        QFAIL("the export did not fail");
    } catch (const std::runtime_error& error) {
        QCOMPARE(QString::fromUtf8(error.what()), QDir::toNativeSeparators(destination) + ": No space left on device");
    }

    QCOMPARE(TestFiles::Contents(destination), older);
    QCOMPARE(disk.Entries(), QStringList{QStringLiteral("older.pdf")});
}

// The pages go straight into the new file beside the destination: a full temporary folder
// does not stop the export.
void PdfExportTest::needsNoRoomInTheTemporaryFolder()
{
    const SmallDisk disk;
    if (!disk.Problem().isEmpty())
        QSKIP(qPrintable("no small disk to fill: " + disk.Problem()));
    const QString destination = Path(QStringLiteral("report.pdf"));
    qputenv("TMPDIR", QFile::encodeName(disk.Path()));
    const auto restoreTemporaryFolder = qScopeGuard([this] { qputenv("TMPDIR", QFile::encodeName(temporary_.path())); });
    disk.Fill();

    PdfExport::Write(destination, SubscriptionTable::Of(100, Today));

    QCOMPARE(PopplerTools::PageCount(destination), 4);
    QCOMPARE(disk.Entries(), QStringList());
}

QTEST_MAIN(PdfExportTest)
#include "PdfExportTest.moc"
