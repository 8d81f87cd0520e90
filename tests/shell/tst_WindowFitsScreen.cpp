/*
 * Measures the real main window against the available area of the screen it opens on. Each test
 * gets a fresh window from init(), already shown and holding one subscription, and cleanup() drops
 * it, so a resize in one test cannot reach the next. Position and visibility are checked at the
 * opening size and at the minimum size. The test of exact sizes runs only where holdsTheDesign()
 * finds enough room, and skips elsewhere.
 */
#include "CustomButton.h"
#include "FindField.h"
#include "WindowFixture.h"
#include "WindowRecords.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include <optional>

using WindowRecords::Record;

// The main window on the screen the test runs on (CTest runs it on a full-HD desktop, on a
// 1024x768 one and on a full-HD one scaled twice): whole on the screen's available area, and
// every control where the user can see and reach it.
class TestWindowFitsScreen : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void windowIsWholeOnTheScreen();
    void everyControlIsInSight();
    void aDesktopThatHoldsTheDesignChangesNothing();

private:
    QList<QWidget*> controls() const;
    bool holdsTheDesign() const;

    // Holds a value only between init() and cleanup(); the tests and helpers dereference it
    // unchecked.
    std::optional<WindowFixture<>> fixture;
};

void TestWindowFitsScreen::init()
{
    fixture.emplace(LocalDateTime{{2026, 12, 14}, 10 * 3600});
    WindowRecords::Adopt(*fixture->window, {Record({"Netflix", "Streaming", "Browser", "Credit Card", "$15.49",
                                                    "Monthly", "11/18/2026", "12/18/2026", "No"})});
    fixture->window->show();
    fixture->window->Event_Opening();
    QVERIFY(QTest::qWaitForWindowExposed(fixture->window.get()));
    QCoreApplication::processEvents();  // the fit once the frame is known
}

void TestWindowFitsScreen::cleanup()
{
    fixture.reset();
}

// lblWorking is not listed because it starts hidden, and everyControlIsInSight() demands that each
// entry be visible. A new control is covered only once it is added here by hand.
QList<QWidget*> TestWindowFitsScreen::controls() const
{
    const windowMain& window = *fixture->window;
    return QList<QWidget*>{window.menuBar,     window.findField,        window.listBox_subs,   window.lblStillDue,
            window.lblDueNext,  window.txtStillDue,      window.txtDueNext,     window.btnLoad,
            window.btnSave,     window.button_addSub,    window.button_editSub, window.button_removeSub,
            window.btnSaveToExcel, window.btnPrint,      window.btnPDF,         window.btnAbout,
            window.popRecordsShowing};
}

// Sizes are in device-independent pixels: a 1920x1080 screen scaled twice offers at most 960x540
// and fails, as does 1024x768. The limits exceed the designed 1064x600, which leaves room for the
// menu row and the frame.
bool TestWindowFitsScreen::holdsTheDesign() const
{
    const QSize room = fixture->window->screen()->availableGeometry().size();
    return room.width() >= 1200 && room.height() >= 800;
}

void TestWindowFitsScreen::windowIsWholeOnTheScreen()
{
    const QRect area = fixture->window->screen()->availableGeometry();
    QVERIFY2(area.contains(fixture->window->frameGeometry()),
             qPrintable(QString("%1,%2 %3x%4 on %5x%6")
                            .arg(fixture->window->x())
                            .arg(fixture->window->y())
                            .arg(fixture->window->frameGeometry().width())
                            .arg(fixture->window->frameGeometry().height())
                            .arg(area.width())
                            .arg(area.height())));
    QVERIFY(fixture->window->minimumWidth() <= area.width());
    QVERIFY(fixture->window->minimumHeight() <= area.height());
    // At its smallest it still fits.
    fixture->window->resize(fixture->window->minimumSize());
    // The window system may apply a resize later, so the size is polled before the frame is
    // measured.
    QTRY_COMPARE(fixture->window->size(), fixture->window->minimumSize());
    QVERIFY(area.contains(fixture->window->frameGeometry()));
}

void TestWindowFitsScreen::everyControlIsInSight()
{
    // Both sizes are read before the first pass, so resizing inside the loop does not alter them.
    for (const QSize size : {fixture->window->size(), fixture->window->minimumSize()}) {
        fixture->window->resize(size);
        QTRY_COMPARE(fixture->window->size(), size);
        for (QWidget* control : controls()) {
            // Clipping by a parent shrinks this region: a button 120 wide with 30 cut off shows
            // 90, and the comparison with its full rectangle fails.
            const QRect seen = control->visibleRegion().boundingRect();
            QVERIFY2(control->isVisible() && seen == control->rect(),
                     qPrintable(QString("%1 shows %2x%3 of %4x%5 at a window of %6x%7")
                                    .arg(control->metaObject()->className())
                                    .arg(seen.width())
                                    .arg(seen.height())
                                    .arg(control->width())
                                    .arg(control->height())
                                    .arg(size.width())
                                    .arg(size.height())));
        }
    }
}

void TestWindowFitsScreen::aDesktopThatHoldsTheDesignChangesNothing()
{
    if (!holdsTheDesign())
        QSKIP("a screen smaller than the design");
    const int menuRow = fixture->window->menuRow->height();
    QCOMPARE(fixture->window->size(), QSize(1064, 600 + menuRow));
    QCOMPARE(fixture->window->minimumSize(), QSize(1064, 400 + menuRow));
    QCOMPARE(fixture->window->designArea->size(), QSize(1064, 600));
    // Centred on the screen, as far as the frame guessed before the window shows allows.
    const QRect area = fixture->window->screen()->availableGeometry();
    // With an area from 0 to 1919 and a frame 1064 wide at x = 428, both centres are 959 and the
    // offset is 0.
    const int off = fixture->window->frameGeometry().center().x() - area.center().x();
    QVERIFY2(qAbs(off) <= 8, qPrintable(QString::number(off)));
}

QTEST_MAIN(TestWindowFitsScreen)
#include "tst_WindowFitsScreen.moc"
