/*
 * Saves a small file of each kind to a small disk, fills the disk until about 20 KiB is left, and
 * then writes a much bigger file of the same kind to the same path. The data rows supply the
 * writer as a function, so one test body drives all the formats. The second write has to throw
 * SafeWrite::Failure with the path and the system's reason, leave the first file's bytes as they
 * were and add no other entry to the disk.
 */
#include "../reports/SubscriptionTable.h"
#include "../support/SmallDisk.h"
#include "../support/TestFiles.h"
#include "CalendarExport.h"
#include "ChartFile.h"
#include "CsvWriter.h"
#include "ExcelExport.h"
#include "FixedClock.h"
#include "PdfExport.h"
#include "SafeWrite.h"
#include "SubscriptionBook.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTest>
#include <QWidget>

#include <functional>

namespace {

// Writes one kind of file with `size` subscriptions, or a picture `size` dots square.
using Writer = std::function<void(const QString& path, int size)>;

// Room left on the disk: the first pieces of a new file fit, the rest does not.
constexpr qint64 Room = 20 * 1024;

RecordList Records(int count)
{
    RecordList records;
    for (int number = 1; number <= count; ++number)
        records.push_back(SubscriptionTable::Record(SubscriptionTable::Row(number)));
    return records;
}

// Dots that do not compress, so the picture's file grows with its size.
class NoisePicture : public QWidget {
public:
    explicit NoisePicture(int side) : dots_(side, side, QImage::Format_RGB32)
    {
        // Seeded with the side, so a given size draws the same dots in every run and a failing row
        // can be repeated.
        QRandomGenerator random(static_cast<quint32>(side));
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x)
                dots_.setPixel(x, y, random.generate());
        }
        resize(side, side);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, dots_); }

private:
    QImage dots_;
};

// Serves the PNG and the SVG row alike: the ending of the path is what differs between them.
void WriteChart(const QString& path, int side)
{
    NoisePicture chart(side);
    ChartFile::Write(path, chart);
}

}  // namespace

// Lets a QVariant hold the function, which a test data column needs. It specialises a global Qt
// template, so it has to stay outside the unnamed namespace.
Q_DECLARE_METATYPE(Writer)

// Every kind of file the program writes, on a disk that fills up half way through.
class WritersOnAFullDiskTest : public QObject {
    Q_OBJECT

private slots:
    void aFailedWriteKeepsTheOldFileAndSaysWhy_data();
    void aFailedWriteKeepsTheOldFileAndSaysWhy();
};

void WritersOnAFullDiskTest::aFailedWriteKeepsTheOldFileAndSaysWhy_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Writer>("write");
    QTest::addColumn<int>("smallSize");
    QTest::addColumn<int>("bigSize");

    QTest::newRow("data file") << "list.msd" << Writer([](const QString& path, int size) {
        const FixedClock clock(LocalDateTime{{2024, 3, 10}, 0});
        SubscriptionBook book(clock);
        book.Adopt(Records(size));
        book.Save(path);
    }) << 3 << 2000;
    QTest::newRow("CSV") << "list.csv"
                         << Writer([](const QString& path, int size) { CsvWriter::WriteFile(path, Records(size)); })
                         << 3 << 2000;
    QTest::newRow("Excel workbook") << "list.xlsx" << Writer([](const QString& path, int size) {
        ExcelExport::Write(path, SubscriptionTable::Of(size));
    }) << 3 << 2000;
    QTest::newRow("PDF report") << "list.pdf" << Writer([](const QString& path, int size) {
        PdfExport::Write(path, SubscriptionTable::Of(size));
    }) << 3 << 500;
    QTest::newRow("calendar") << "export.ics" << Writer([](const QString& path, int size) {
        CalendarExport::Write(path, Records(size), LocalDateTime{{2024, 3, 10}, 0});
    }) << 3 << 2000;
    // The sizes here are sides: 200 x 200 dots at three bytes of colour are about 120,000 bytes of
    // noise, well over the 20,480 left free.
    QTest::newRow("PNG chart") << "chart.png" << Writer(WriteChart) << 8 << 200;
    QTest::newRow("SVG chart") << "chart.svg" << Writer(WriteChart) << 8 << 200;
}

void WritersOnAFullDiskTest::aFailedWriteKeepsTheOldFileAndSaysWhy()
{
    QFETCH(QString, name);
    QFETCH(Writer, write);
    QFETCH(int, smallSize);
    QFETCH(int, bigSize);
    const SmallDisk disk;
    if (!disk.Problem().isEmpty())
        QSKIP(qPrintable("no small disk to fill: " + disk.Problem()));
    const QString destination = disk.FilePath(name);
    write(destination, smallSize);
    // Read before the disk is filled. An empty result would make the comparison at the end
    // meaningless, so it is ruled out first.
    const QByteArray older = TestFiles::Contents(destination);
    QVERIFY(!older.isEmpty());
    disk.Fill(Room);

    try {
        write(destination, bigSize);
        QFAIL("the write succeeded");
    } catch (const SafeWrite::Failure& failure) {
        QCOMPARE(QString::fromUtf8(failure.what()), QDir::toNativeSeparators(destination) + ": No space left on device");
    }

    QCOMPARE(TestFiles::Contents(destination), older);
    // The file itself has to be the sole entry, so a half-written temporary file left beside it
    // fails the test too.
    QCOMPARE(disk.Entries(), QStringList{name});
}

QTEST_MAIN(WritersOnAFullDiskTest)
#include "tst_WritersOnAFullDisk.moc"
