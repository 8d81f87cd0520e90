/*
 * Writes PDFs of one and three pages into a temporary folder once, then loads them into a fresh
 * preview control for each case and reads the outcome back through the control's document and
 * view. One test is driven by rows that pair the files to load with the page count expected after
 * the last load. The other resizes a shown control and compares the view's rectangle with it.
 */
#include "PdfPreviewControl.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

namespace {

void WritePdf(const QString& path, int pages)
{
    QPdfWriter writer(path);
    // Declared after the writer so that it is destroyed first: painting ends, which completes the
    // file, while the writer still exists.
    QPainter painter(&writer);
    for (int page = 1; page <= pages; ++page) {
        // The writer starts with its first page open, so three pages take only two breaks; a break
        // before page 1 would leave a blank one.
        if (page > 1)
            writer.newPage();
        painter.drawText(100, 100, QStringLiteral("Page %1").arg(page));
    }
}

}  // namespace

class PdfPreviewControlTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void showsTheLastFileLoaded_data();
    void showsTheLastFileLoaded();
    void showsAllPagesAcrossItsWidthAsItResizes();

private:
    QTemporaryDir folder_;
};

void PdfPreviewControlTest::initTestCase()
{
    QVERIFY(folder_.isValid());
    WritePdf(folder_.filePath(QStringLiteral("one.pdf")), 1);
    WritePdf(folder_.filePath(QStringLiteral("three.pdf")), 3);
}

void PdfPreviewControlTest::showsTheLastFileLoaded_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("pages");
    QTest::newRow("nothing loaded") << QStringList() << 0;
    QTest::newRow("one file") << QStringList{"three.pdf"} << 3;
    QTest::newRow("a second file replaces the first") << QStringList{"three.pdf", "one.pdf"} << 1;
    // Nothing writes missing.pdf, so a count of 0 shows that the three pages loaded before it do
    // not linger.
    QTest::newRow("a file that cannot be read leaves it empty") << QStringList{"three.pdf", "missing.pdf"} << 0;
}

void PdfPreviewControlTest::showsTheLastFileLoaded()
{
    QFETCH(QStringList, files);
    QFETCH(int, pages);
    PdfPreviewControl control;
    for (const QString& file : files)
        control.LoadFile(folder_.filePath(file));
    QCOMPARE(control.Document().pageCount(), pages);
}

void PdfPreviewControlTest::showsAllPagesAcrossItsWidthAsItResizes()
{
    PdfPreviewControl control;
    control.LoadFile(folder_.filePath(QStringLiteral("three.pdf")));
    control.show();
    QCOMPARE(control.View().pageMode(), QPdfView::PageMode::MultiPage);
    QCOMPARE(control.View().zoomMode(), QPdfView::ZoomMode::FitToWidth);
    for (const QSize size : {QSize(640, 480), QSize(200, 700)}) {
        control.resize(size);
        // Delivers the layout requests still queued, for all receivers, as no event loop runs here
        // before the geometry is compared.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(control.View().geometry(), QRect(QPoint(0, 0), size));
    }
}

QTEST_MAIN(PdfPreviewControlTest)
#include "PdfPreviewControlTest.moc"
