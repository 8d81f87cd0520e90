/*
 * Opens the spending window over five records in two currencies and measures it against the screen
 * it stands on. init builds a new main window with a fixed clock for each data row, and cleanup
 * takes it down and puts the font back. The test goes from the outside in: the window against the
 * screen, its minimum size against its actual one, then a list of its parts against the window.
 */
#include "BreakdownPanel.h"
#include "ForecastChart.h"
#include "WindowFixture.h"
#include "WindowRecords.h"
#include "windowSpending.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QTest>

#include <optional>

using WindowRecords::Record;

// The spending window on the screen the test runs on (CTest runs it on a full-HD desktop and
// on a 1024x768 one), in the desktop's font and in a larger one, with the currency pop-up and
// its note shown: whole on the screen, every part in sight, the bars and their table readable.
class TestSpendingFitsScreen : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void wholeOnTheScreen_data();
    void wholeOnTheScreen();

private:
    std::optional<WindowFixture<>> fixture;
    // Read in init before a row changes the font and written back in cleanup, so that the 12-point
    // row leaves nothing behind for what runs after it.
    QFont desktopFont;
};

void TestSpendingFitsScreen::init()
{
    desktopFont = QApplication::font();
    fixture.emplace(LocalDateTime{{2026, 12, 13}, 10 * 3600});
    // The one dollar cost among the euros is what brings up the currency selector and its note,
    // which take up height; with euros alone both would stay hidden.
    WindowRecords::Adopt(
        *fixture->window,
        {Record({"Netflix", "Streaming", "Web", "Card", "€15.49", "Monthly", "11/18/2026", "12/18/2026", "No"}),
         Record({"Rent", "Bill", "", "Bank", "€1,250.00", "Monthly", "11/28/2026", "12/28/2026", "No"}),
         Record({"Cloud Storage", "Software Service", "Web", "Card", "€99.00", "Annually", "01/05/2026",
                 "01/05/2027", "No"}),
         Record({"Car Insurance", "Bill", "", "Bank", "€612.40", "Annually", "03/10/2026", "03/10/2027", "Yes"}),
         Record({"Spotify", "Streaming", "App", "PayPal", "$10.99", "Monthly", "11/20/2026", "12/20/2026", "No"})});
}

void TestSpendingFitsScreen::cleanup()
{
    fixture.reset();
    QApplication::setFont(desktopFont);
}

void TestSpendingFitsScreen::wholeOnTheScreen_data()
{
    QTest::addColumn<int>("points");  // of the application font; 0: the desktop's
    QTest::newRow("the desktop's font") << 0;
    QTest::newRow("12 points") << 12;
}

void TestSpendingFitsScreen::wholeOnTheScreen()
{
    QFETCH(int, points);
    // The font is changed before the window is opened, so its first layout is already made with
    // the larger letters.
    if (points > 0) {
        QFont larger = desktopFont;
        larger.setPointSize(points);
        QApplication::setFont(larger);
    }
    fixture->window->Actions().spending->trigger();
    auto* spending = fixture->window->findChild<windowSpending*>();
    QVERIFY(spending);
    QVERIFY(QTest::qWaitForWindowExposed(spending));
    QVERIFY(spending->cmbCurrency->isVisible() && spending->lblOtherCurrency->isVisible());

    // With room for a title bar above it, which the headless screen leaves off.
    const QRect area = spending->screen()->availableGeometry();
    // Asked of the style, because there may be no frame to measure. With a title bar of 24 pixels
    // on an area 768 high, the window may be at most 744 high.
    const int titleBar = spending->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, spending);
    const QString sizes = QString("%1x%2, at least %3x%4, on %5x%6")
                              .arg(spending->width())
                              .arg(spending->height())
                              .arg(spending->minimumSizeHint().width())
                              .arg(spending->minimumSizeHint().height())
                              .arg(area.width())
                              .arg(area.height());
    QVERIFY2(spending->width() <= area.width() && spending->height() + titleBar <= area.height(), qPrintable(sizes));
    // A window can fit the screen only because it was squeezed below what its layout asks for;
    // this catches that case.
    QVERIFY2(spending->minimumSizeHint().width() <= spending->width()
                 && spending->minimumSizeHint().height() <= spending->height(),
             qPrintable(sizes));

    const QList<QWidget*> parts{spending->lblMonthly,         spending->lblYearly,
                                spending->lblCounts,          spending->cmbCurrency,
                                spending->lblOtherCurrency,   spending->lblPaidLastYear,
                                spending->btnSaveChart,       spending->forecastChart,
                                spending->tableForecast,      spending->breakdown->Tabs(),
                                spending->breakdown->Table(), spending->breakdown->Caption(),
                                spending->tableSubscriptions};
    for (QWidget* part : parts) {
        // mapTo gives the part's place in the window's own coordinates however deeply it is
        // nested, as the parts of the breakdown panel are. A part pushed past an edge or pressed
        // below its minimum height fails here.
        const QRect inWindow(part->mapTo(spending, QPoint()), part->size());
        QVERIFY2(spending->rect().contains(inWindow) && part->height() >= part->minimumSizeHint().height(),
                 qPrintable(QString("%1 at %2,%3 %4x%5 in %6")
                                .arg(part->metaObject()->className())
                                .arg(inWindow.x())
                                .arg(inWindow.y())
                                .arg(inWindow.width())
                                .arg(inWindow.height())
                                .arg(sizes)));
    }
    // Room for the bars, and three months of their table under its headings.
    QVERIFY(spending->forecastChart->height() >= 200);
    const QTableView& months = *spending->tableForecast;
    // For example, headings of 25 pixels and rows of 30 need a table at least 25 + 3 x 30 = 115
    // high.
    QVERIFY2(months.height() >= months.horizontalHeader()->height() + 3 * months.rowHeight(0),
             qPrintable(QString::number(months.height())));
}

QTEST_MAIN(TestSpendingFitsScreen)
#include "tst_SpendingFitsScreen.moc"
