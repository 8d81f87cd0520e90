/*
 * Checks the single PDF view window that window_PDFView::Instance() hands out: how it looks when
 * opened, that it is reused while open, and that its preview follows the loaded file and the
 * window's size. The window outlives a test function, so each test ends by closing and deleting
 * it; otherwise the next would start with a window already resized or loaded.
 */
#include "PdfExport.h"
#include "PdfPreviewControl.h"
#include "SubscriptionTable.h"
#include "window_PDFView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPdfDocument>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// No event loop runs inside a test function, so the deletion that closing posts would stay
// pending. Sending the deferred deletes by hand makes the window go before the next line runs.
void CloseAndDelete(QWidget* window)
{
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class PdfViewWindowTest : public QObject {
    Q_OBJECT

private slots:
    void oneWindowIsReusedUntilClosed();
    void showsEachExportInTheSameWindow();
    void previewFillsTheWindowAsItResizes();
};

void PdfViewWindowTest::oneWindowIsReusedUntilClosed()
{
    // A QPointer turns null when its object is deleted, which is how the test sees that closing
    // destroyed the window.
    QPointer<window_PDFView> first = window_PDFView::Instance();
    QCOMPARE(window_PDFView::Instance(), first.data());
    QVERIFY(first->isVisible());
    QVERIFY(!first->isModal());
    QVERIFY(first->isWindow());
    QCOMPARE(first->windowTitle(), QStringLiteral("Vantrell Subscriptions - PDF View"));
    QCOMPARE(first->size(), QSize(800, 600));
    QCOMPARE(first->minimumSize(), QSize(64, 64));
    QCOMPARE(first->palette().color(QPalette::Window), QColor(Qt::white));

    CloseAndDelete(first);
    QVERIFY(first.isNull());
    QPointer<window_PDFView> second = window_PDFView::Instance();
    QVERIFY(second);
    QVERIFY(second->isVisible());
    CloseAndDelete(second);
}

// Two exports in a row while the window is open: the second file replaces the first.
void PdfViewWindowTest::showsEachExportInTheSameWindow()
{
    QTemporaryDir folder;
    const QDate today(2030, 1, 31);
    const QString longList = folder.filePath(QStringLiteral("long.pdf"));
    const QString shortList = folder.filePath(QStringLiteral("short.pdf"));
    // The row counts are chosen to give different page counts: 60 rows fill three pages and 2 rows
    // fit on one.
    PdfExport::Write(longList, SubscriptionTable::Of(60, today));
    PdfExport::Write(shortList, SubscriptionTable::Of(2, today));

    window_PDFView* window = window_PDFView::Instance();
    window->PdfPreviewControl1()->LoadFile(longList);
    QCOMPARE(window->PdfPreviewControl1()->Document().pageCount(), 3);
    QCOMPARE(window_PDFView::Instance(), window);
    window->PdfPreviewControl1()->LoadFile(shortList);
    QCOMPARE(window->PdfPreviewControl1()->Document().pageCount(), 1);
    CloseAndDelete(window);
}

void PdfViewWindowTest::previewFillsTheWindowAsItResizes()
{
    window_PDFView* window = window_PDFView::Instance();
    // The last size is the window's minimum, 64 by 64.
    for (const QSize size : {QSize(800, 600), QSize(300, 900), QSize(64, 64)}) {
        window->resize(size);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(window->PdfPreviewControl1()->geometry(), QRect(QPoint(0, 0), size));
    }
    CloseAndDelete(window);
}

QTEST_MAIN(PdfViewWindowTest)
#include "PdfViewWindowTest.moc"
