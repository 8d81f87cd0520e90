/*
 * Drives the spending window through the main window's own actions and compares what its labels,
 * tables, charts and saved pictures show with figures worked out by hand. A typical test fills the
 * book, calls open, which triggers the menu action and finds the window among the top-level
 * widgets, and then reads the widgets back through the helpers of the unnamed namespace. Chart
 * labels and tooltips pass through chartWords or shownWords where their markup matters. init and
 * cleanup run around each data row, so a row starts with cleared settings, a new main window and a
 * clock fixed at 10:00 on 13 December 2026.
 */
#include "BreakdownPanel.h"
#include "ChartColours.h"
#include "ChartFile.h"
#include "DonutChart.h"
#include "ForecastChart.h"
#include "MoneyText.h"
#include "ReportDataListBox.h"
#include "WindowFixture.h"
#include "WindowRecords.h"
#include "windowSpending.h"

#include <QAbstractAxis>
#include <QAction>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QSettings>
#include <QStackedBarSeries>
#include <QStyle>
#include <QSvgRenderer>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTest>
#include <QToolTip>
#include <QValueAxis>
#include <QXmlStreamReader>

#include <cmath>
#include <functional>
#include <numeric>
#include <optional>

using WindowRecords::Record;

namespace {

// Looks through the application's top-level widgets rather than asking the main window, so a
// second spending window opened by mistake is counted too. A closed window that is still waiting
// to be deleted is not visible and is left out.
QList<windowSpending*> openSpendingWindows()
{
    QList<windowSpending*> open;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* spending = qobject_cast<windowSpending*>(top); spending && spending->isVisible())
            open.append(spending);
    return open;
}

// Reads the model in its current order, so after a sort it gives the sorted texts. It stops at the
// last row: asking for 10 rows of a table with 3 gives 3 texts, so a test can catch surplus rows
// by asking for more than it expects.
QStringList column(const QTableView& table, int column, int rows)
{
    QStringList texts;
    for (int row = 0; row < std::min(rows, table.model()->rowCount()); ++row)
        texts.append(table.model()->index(row, column).data().toString());
    return texts;
}

QStringList headings(const QTableView& table)
{
    QStringList texts;
    for (int column = 0; column < table.model()->columnCount(); ++column)
        texts.append(table.model()->headerData(column, Qt::Horizontal).toString());
    return texts;
}

QStringList row(const QTableView& table, int row)
{
    QStringList texts;
    for (int column = 0; column < table.model()->columnCount(); ++column)
        texts.append(table.model()->index(row, column).data().toString());
    return texts;
}

// The months' bars as the chart holds them, added up month by month.
QList<long long> barCents(const QStackedBarSeries& series)
{
    QList<long long> months(12, 0);
    // A bar set holds one type over the months, so the sets are added up by month index, which has
    // to stay below 12. Each amount is rounded to whole cents before it is added: 1,250.00 and
    // 15.49 give 125000 + 1549 = 126549. Cutting instead of rounding could lose a cent where a
    // product falls just under its whole number.
    for (QBarSet* set : series.barSets())
        for (int month = 0; month < set->count(); ++month)
            months[month] += std::llround(set->at(month) * 100);
    return months;
}

QStringList items(const QComboBox& box)
{
    QStringList texts;
    for (int index = 0; index < box.count(); ++index)
        texts.append(box.itemText(index));
    return texts;
}

// One monthly subscription per cost, renewing by itself.
RecordList costing(const QStringList& costs)
{
    RecordList records;
    for (const QString& cost : costs) {
        // The cost goes into the name as well, so that records with different costs can be told
        // apart: "€10.00" becomes "Costing €10.00". The order of the costs is kept, which the
        // tests of the currency order depend on.
        const std::string name = "Costing " + cost.toStdString();
        records.push_back(Record({name, "Bill", "", "Card", cost.toStdString(), "Monthly", "", "12/20/2026", "No"}));
    }
    return records;
}

// In euros, dollars and pounds, the euros first; the car insurance is paid by hand.
RecordList threeCurrencies()
{
    return {
        Record({"Netflix", "Streaming", "Web", "Card", "€15.49", "Monthly", "11/18/2026", "12/18/2026", "No"}),
        Record({"Rent", "Bill", "", "Bank", "€1,250.00", "Monthly", "11/28/2026", "12/28/2026", "No"}),
        Record({"Spotify", "Streaming", "App", "PayPal", "$10.99", "Monthly", "11/20/2026", "12/20/2026", "No"}),
        Record({"Cloud Storage", "Software Service", "Web", "Card", "$99.00", "Annually", "01/05/2026", "01/05/2027",
                "No"}),
        Record({"Car Insurance", "Bill", "", "Bank", "€612.40", "Annually", "03/10/2026", "03/10/2027", "Yes"}),
        Record({"Newspaper", "News", "Web", "Card", "£8.99", "Monthly", "11/25/2026", "12/25/2026", "No"}),
    };
}

// A tooltip's words as Qt shows them: markup when it looks like markup, else as written.
QString shownWords(const QString& toolTip)
{
    // A plain text must not go through the HTML reader, which would fold its line breaks and turn
    // entities into signs that the user does not see.
    if (!Qt::mightBeRichText(toolTip))
        return toolTip;
    QTextDocument document;
    document.setHtml(toolTip);
    return document.toPlainText();
}

// A chart label's words as Qt Charts shows them: it reads every label as rich text.
QString chartWords(const QString& label)
{
    // An escaped sign in the label comes back as the sign itself, and a tag that was not escaped
    // vanishes from the result, which is how a missing escape shows in a comparison.
    QTextDocument document;
    document.setHtml(label);
    return document.toPlainText();
}

QPieSlice& firstSlice(windowSpending& spending, BreakdownPanel::Tab tab)
{
    // The ring holds the slices of the current tab only, so the tab is switched before the slice
    // is looked up.
    spending.breakdown->Tabs()->setCurrentIndex(tab);
    return *spending.breakdown->Donut()->Series()->slices().front();
}

// The words one place of the window shows.
using ShownWords = std::function<QString(windowSpending&)>;

// A place that shows a Type or a Payment Gateway, and what it must show of a Gym of $10.00 a
// month renewing on 20 December 2026 whose Type and Payment Gateway are both NAME.
struct Place {
    const char* name;
    ShownWords shown;
    QString expected;  // NAME where the name goes
};

QList<Place> placesShowingAName()
{
    // The signal is emitted by hand in place of moving the pointer over the bar. Month 0 is
    // December 2026, the month of the fixed clock.
    const auto barToolTip = [](windowSpending& spending) {
        QStackedBarSeries& series = *spending.forecastChart->Series();
        emit series.hovered(true, 0, series.barSets().front());
        return shownWords(QToolTip::text());
    };
    // The outer call fixes the tab and gives back a function that still takes the window, which is
    // the shape ShownWords needs.
    const auto sliceToolTip = [](BreakdownPanel::Tab tab) {
        return [tab](windowSpending& spending) {
            emit firstSlice(spending, tab).hovered(true);
            return shownWords(QToolTip::text());
        };
    };
    const auto sliceLabel = [](BreakdownPanel::Tab tab) {
        return [tab](windowSpending& spending) { return chartWords(firstSlice(spending, tab).label()); };
    };
    // The months, not a name, but drawn from labels escaped like the names.
    const auto monthAxis = [](windowSpending& spending) {
        const QList<QAbstractAxis*> axes = spending.forecastChart->chart()->axes(Qt::Horizontal);
        // The axis writes month and year on two lines, and chartWords gives the break back as a
        // newline, so the expected text has one too.
        return chartWords(qobject_cast<QBarCategoryAxis*>(axes.front())->categories().front());
    };
    // As "Save Chart…" draws it into a picture, where the legend comes last.
    const auto legendOfTheSavedChart = [](windowSpending& spending) {
        // The folder lives as long as this call. The picture is declared after it and so is closed
        // before the folder is removed. If the file cannot be opened, the reason is returned as
        // the text, so that the failed comparison prints it.
        QTemporaryDir folder;
        ChartFile::Write(folder.filePath("chart.svg"), *spending.forecastChart);
        QFile picture(folder.filePath("chart.svg"));
        if (!picture.open(QIODevice::ReadOnly))
            return picture.errorString();
        QXmlStreamReader reader(&picture);
        QString last;
        // Each text overwrites the one before, so the last one read remains. White space between
        // the elements is passed over, or the line breaks after the legend could take its place.
        while (!reader.atEnd())
            if (reader.readNext() == QXmlStreamReader::Characters && !reader.isWhitespace())
                last = reader.text().toString().trimmed();
        return last;
    };
    // A cost of $10.00 a month makes 10 x 12 = $120.00 a year, and as the only record it fills the
    // whole ring, 100.0%. The December bar holds the single renewal on the 20th.
    return {
        {"bar tooltip", barToolTip, "Dec 2026 · NAME: $10.00"},
        {"slice tooltip by type", sliceToolTip(BreakdownPanel::ByType), "NAME: $120.00 a year (100.0%)"},
        {"slice tooltip by gateway", sliceToolTip(BreakdownPanel::ByGateway), "NAME: $120.00 a year (100.0%)"},
        {"legend of the saved chart", legendOfTheSavedChart, "NAME"},
        {"month axis", monthAxis, "Dec\n2026"},
        {"slice label by type", sliceLabel(BreakdownPanel::ByType), "NAME"},
        {"slice label by gateway", sliceLabel(BreakdownPanel::ByGateway), "NAME"},
    };
}

void choose(windowSpending& spending, const QString& currency)
{
    // QVERIFY2 returns from this function only: with a currency that is not listed the failure is
    // recorded, and the calling test goes on with the currency it had.
    const int index = spending.cmbCurrency->findText(currency);
    QVERIFY2(index >= 0, qPrintable(currency));
    spending.cmbCurrency->setCurrentIndex(index);
}

// What a user with a dark desktop theme has, in the colours that matter here.
QPalette darkPalette()
{
    QPalette palette = QApplication::style()->standardPalette();
    // Both groups are set because the window under test may or may not be the active one. The
    // disabled colours stay those of the standard palette.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, QColor(0x22, 0x20, 0x20));
        palette.setColor(group, QPalette::WindowText, Qt::white);
        palette.setColor(group, QPalette::Base, QColor(0x3d, 0x3d, 0x3d));
        palette.setColor(group, QPalette::Text, Qt::white);
    }
    return palette;
}

}  // namespace

// Lets a ShownWords be a column of test data. The macro has to stand outside any namespace, so it
// follows the unnamed one.
Q_DECLARE_METATYPE(ShownWords)

// The spending window as a user meets it: opened from the View menu, its figures, charts and
// tables, following the list as it changes, and the chart saved as a picture.
class TestSpendingWindow : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init and cleanup around each row of a data-driven test, not just once per
    // function. A slot ending in _data fills the rows for the test of the same name.
    void init();
    void cleanup();
    void ctrlGOpensOneWindow();
    void figuresOfTheExampleFile();
    void breakdownSwitchesBetweenTypeAndGateway();
    void ringAndItsTableHoldTheSameFigures_data();
    void ringAndItsTableHoldTheSameFigures();
    void followsTheListLive();
    void paidInTheLastYearFollowsMarkAsPaid();
    void aPaymentWithoutACycleIsByHand();
    void chartBarsAddUpToTheForecast();
    void hoveringABarNamesMonthTypeAndAmount();
    void forecastTableHoldsTheChartsFigures_data();
    void forecastTableHoldsTheChartsFigures();
    void forecastTableSortsByMonthAndByAmount();
    void typeAndGatewayShowAsWritten_data();
    void typeAndGatewayShowAsWritten();
    void saveChartWritesAPicture_data();
    void saveChartWritesAPicture();
    void saveChartCancelledOrFailed();
    void coloursFollowThePalette_data();
    void coloursFollowThePalette();
    void currencySelectorListsTheCurrencies_data();
    void currencySelectorListsTheCurrencies();
    void choosingACurrencyShowsEverythingInIt_data();
    void choosingACurrencyShowsEverythingInIt();
    void choiceSurvivesABookChange_data();
    void choiceSurvivesABookChange();
    void currencyIsChosenByKeyboard();
    void savedChartIsInTheChosenCurrency();

private:
    windowSpending* open();
    void loadExample();

    // Optional so that cleanup can destroy the main window and init can build the next one; it
    // holds a value whenever a test runs.
    std::optional<WindowFixture<>> fixture;
};

void TestSpendingWindow::init()
{
    // Cleared before the fixture makes its window, so that nothing stored by an earlier test is
    // there to be read.
    QSettings().clear();
    fixture.emplace(LocalDateTime{{2026, 12, 13}, 10 * 3600});
}

void TestSpendingWindow::cleanup()
{
    // Taken before the reset, as the prompts go with the fixture. The check itself comes last:
    // QVERIFY2 returns on failure, and any earlier it would skip the reset and leave the palette
    // of one test to the next.
    const bool everyAnswerTaken = fixture->prompts.EveryAnswerTaken();
    fixture.reset();  // the spending window with it
    QApplication::setPalette(QApplication::style()->standardPalette());
    QVERIFY2(everyAnswerTaken, "every scripted answer was asked for");
}

// Gives null unless exactly one spending window is visible right after the action, so callers
// check the result with QVERIFY before using it. The pointer is not the caller's to delete and
// does not outlive the fixture.
windowSpending* TestSpendingWindow::open()
{
    fixture->window->Actions().spending->trigger();
    const QList<windowSpending*> open = openSpendingWindows();
    return open.size() == 1 ? open.front() : nullptr;
}

void TestSpendingWindow::loadExample()
{
    fixture->window->LoadSubsFromCommandLine(QStringLiteral(VANTRELL_EXAMPLE_FILE));
    // A failed QCOMPARE ends this helper, not the calling test, though the test is still marked as
    // failed. The 16 records are the 12 that renew by themselves and the 4 paid by hand in the
    // figures of the example file.
    QCOMPARE(fixture->window->Book().SubsMasterData().size(), std::size_t(16));
}

void TestSpendingWindow::ctrlGOpensOneWindow()
{
    fixture->window->show();
    fixture->window->activateWindow();
    // A window's shortcut works only while the window is active, so the keys are sent after this
    // wait.
    QVERIFY(QTest::qWaitForWindowActive(fixture->window.get()));
    QTest::keySequence(fixture->window.get(), QKeySequence(Qt::CTRL | Qt::Key_G));
    QCOMPARE(openSpendingWindows().size(), 1);
    // A QPointer turns null when its window is deleted. That happens some time after close,
    // through the event loop, so the check further down polls for it.
    QPointer<windowSpending> first = openSpendingWindows().front();
    QCOMPARE(first->windowTitle(), QString("Vantrell Subscriptions - Spending"));

    fixture->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fixture->window.get()));
    QTest::keySequence(fixture->window.get(), QKeySequence(Qt::CTRL | Qt::Key_G));
    // Compares the window itself and not just the count, so one that was closed and replaced by
    // another would fail too.
    QCOMPARE(openSpendingWindows(), QList<windowSpending*>{first});

    // Once closed, the next Ctrl+G opens a fresh one.
    first->close();
    QTRY_VERIFY(!first);
    fixture->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fixture->window.get()));
    QTest::keySequence(fixture->window.get(), QKeySequence(Qt::CTRL | Qt::Key_G));
    QCOMPARE(openSpendingWindows().size(), 1);
}

void TestSpendingWindow::figuresOfTheExampleFile()
{
    loadExample();
    windowSpending* spending = open();
    QVERIFY(spending);
    // Worked out by hand in the ledger's test of the same file.
    QCOMPARE(spending->lblMonthly->text(), QString("$304.03 a month"));
    QCOMPARE(spending->lblYearly->text(), QString("$3,648.37 a year"));
    QCOMPARE(spending->lblCounts->text(), QString("12 renew by themselves · 4 paid by hand"));
    QVERIFY(spending->lblLeftOut->isHidden());
    // Columns 0, 2 and 3 hold the name, the cycle and the yearly cost, and the rows start out with
    // the highest cost first. The weekly membership counts as 52 payments: 12.50 x 52 = 650.00.
    QCOMPARE(column(*spending->tableSubscriptions, 0, 4),
             (QStringList{"YouTube TV", "Home Internet", "Gym Membership", "Car Insurance"}));
    QCOMPARE(column(*spending->tableSubscriptions, 2, 4),
             (QStringList{"Monthly", "Monthly", "Weekly", "Annually, by hand"}));
    QCOMPARE(column(*spending->tableSubscriptions, 3, 4),
             (QStringList{"$995.88", "$780.00", "$650.00", "$612.40"}));
    QCOMPARE(spending->tableSubscriptions->model()->rowCount(), 16);
    QVERIFY(spending->breakdown->Caption()->text().contains("paid by hand"));

    // Sorting by a header click, and back by cost.
    spending->tableSubscriptions->sortByColumn(0, Qt::AscendingOrder);
    QCOMPARE(column(*spending->tableSubscriptions, 0, 2), (QStringList{"Adobe Lightroom", "Amazon Prime"}));
    spending->tableSubscriptions->sortByColumn(3, Qt::AscendingOrder);
    // The phone bill paid by hand on 10 December is no longer ahead.
    QCOMPARE(column(*spending->tableSubscriptions, 3, 1), QStringList{"$0.00"});
}

void TestSpendingWindow::breakdownSwitchesBetweenTypeAndGateway()
{
    loadExample();
    windowSpending* spending = open();
    QVERIFY(spending);
    BreakdownPanel& breakdown = *spending->breakdown;
    QTableView& table = *breakdown.Table();
    QCOMPARE(table.model()->headerData(0, Qt::Horizontal).toString(), QString("Type"));
    QCOMPARE(column(table, 0, 6), (QStringList{"Bill", "Streaming", "Software Service", "Shopping",
                                               "Application Service", "Updates Service"}));
    QCOMPARE(column(table, 1, 2), (QStringList{"$2,353.35", "$1,465.63"}));
    QCOMPARE(column(table, 2, 2), (QStringList{"53.6%", "33.4%"}));
    QCOMPARE(breakdown.Donut()->Series()->count(), 6);
    QCOMPARE(breakdown.Donut()->Series()->slices().front()->label(), QString("Bill"));
    // The table names the slices by their colours.
    QCOMPARE(table.model()->index(0, 0).data(Qt::DecorationRole).value<QColor>(),
             breakdown.Donut()->Series()->slices().front()->color());

    // The table and the ring stay the same widgets and are refilled, so the references taken above
    // are still good after the switch. The 6 slices of the types become 7 for the gateways.
    breakdown.Tabs()->setCurrentIndex(BreakdownPanel::ByGateway);
    QCOMPARE(table.model()->headerData(0, Qt::Horizontal).toString(), QString("Payment Gateway"));
    QCOMPARE(column(table, 0, 3), (QStringList{"Google", "Credit Card", "Bank Account"}));
    QCOMPARE(breakdown.Donut()->Series()->count(), 7);

    // The shares are sorted as numbers, not as texts ("3.3%" after "14.8%").
    table.sortByColumn(2, Qt::AscendingOrder);
    QCOMPARE(column(table, 2, 3), (QStringList{"3.3%", "4.1%", "7.4%"}));
}

void TestSpendingWindow::ringAndItsTableHoldTheSameFigures_data()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("by type") << int(BreakdownPanel::ByType);
    QTest::newRow("by payment gateway") << int(BreakdownPanel::ByGateway);
}

void TestSpendingWindow::ringAndItsTableHoldTheSameFigures()
{
    QFETCH(int, tab);
    loadExample();
    windowSpending* spending = open();
    QVERIFY(spending);
    BreakdownPanel& breakdown = *spending->breakdown;
    breakdown.Tabs()->setCurrentIndex(tab);
    // Each slice's name, yearly cost and share, as its tooltip gives them, is a row of the table.
    QStringList slices;
    // percentage() is a fraction, so 0.536 is multiplied by 100 to give "53.6%". The label goes
    // through chartWords because the chart holds it escaped, while the table's cell is compared as
    // it is.
    for (const QPieSlice* slice : breakdown.Donut()->Series()->slices())
        slices.append(QStringList{chartWords(slice->label()), MoneyText(slice->value(), "$"),
                                  QString("%1%").arg(slice->percentage() * 100, 0, 'f', 1)}
                          .join(" | "));
    QStringList rows;
    for (int at = 0; at < breakdown.Table()->model()->rowCount(); ++at)
        rows.append(row(*breakdown.Table(), at).join(" | "));
    // Both lists are sorted because only their contents are compared here, not the order. Repeated
    // lines stay in, so a row shown twice is noticed.
    slices.sort();
    rows.sort();
    QCOMPARE(rows, slices);
}

void TestSpendingWindow::followsTheListLive()
{
    WindowRecords::Adopt(*fixture->window, {Record({"Netflix", "Streaming", "Web", "Card", "$15.00", "Monthly",
                                                    "11/18/2026", "12/18/2026", "No"})});
    windowSpending* spending = open();
    QVERIFY(spending);
    QCOMPARE(spending->lblMonthly->text(), QString("$15.00 a month"));

    // Kept in a variable because Remove has to be given the same record later on.
    const RecordPtr gym = Record({"Gym", "Bill", "", "Cash", "$12.00", "Weekly", "", "12/16/2026", "No"});
    fixture->window->Book().Add(gym);
    QCOMPARE(spending->lblMonthly->text(), QString("$67.00 a month"));  // 15 + 12 x 52 / 12
    QCOMPARE(spending->lblCounts->text(), QString("2 renew by themselves · 0 paid by hand"));
    QCOMPARE(spending->tableSubscriptions->model()->rowCount(), 2);
    // There is one bar set for each type. Bill comes first although it was added later: 12 x 52 =
    // 624 a year against 15 x 12 = 180 for Streaming.
    QCOMPARE(spending->forecastChart->Series()->count(), 2);
    QCOMPARE(headings(*spending->tableForecast), (QStringList{"Month", "Bill", "Streaming", "Total"}));

    // The date cannot be read, so the record appears in the note and not in the figures. Once the
    // gym is removed the counts show one subscription and the type Bill is gone from the forecast,
    // although this record is still in the book.
    fixture->window->Book().Add(Record({"Broken", "Bill", "", "", "$1.00", "Monthly", "", "some day", "Yes"}));
    QVERIFY(!spending->lblLeftOut->isHidden());
    QCOMPARE(spending->lblLeftOut->text(), QString("1 subscription could not be read and is left out."));

    fixture->window->Book().Remove(gym);
    QCOMPARE(spending->lblMonthly->text(), QString("$15.00 a month"));
    QCOMPARE(spending->lblCounts->text(), QString("1 renews by itself · 0 paid by hand"));
    QCOMPARE(spending->Figures().forecast.Types(), std::vector<std::string>{"Streaming"});
    QCOMPARE(headings(*spending->tableForecast), (QStringList{"Month", "Streaming", "Total"}));

    // An empty book still gives 12 months of zeros. With no types between the month and the total,
    // column 1 is the total.
    fixture->window->Book().Adopt({});
    QCOMPARE(spending->lblYearly->text(), QString("$0.00 a year"));
    QCOMPARE(spending->tableSubscriptions->model()->rowCount(), 0);
    QCOMPARE(headings(*spending->tableForecast), (QStringList{"Month", "Total"}));
    QCOMPARE(column(*spending->tableForecast, 1, 12), QStringList(12, "$0.00"));
}

void TestSpendingWindow::paidInTheLastYearFollowsMarkAsPaid()
{
    // The last field holds a payment already made, $50.00 on 13 November, which lies within the 12
    // months before the fixed date. The next payment is due on the very day the clock stands at.
    WindowRecords::Adopt(*fixture->window, {Record({"Rent", "Bill", "", "Bank", "$50.00", "Monthly", "11/13/2026",
                                                    "12/13/2026", "Yes", "paid=11/13/2026 $50.00"})});
    windowSpending* spending = open();
    QVERIFY(spending);
    QCOMPARE(spending->lblPaidLastYear->text(), QString("Paid in the last 12 months: $50.00"));

    fixture->window->listBox_subs->SelectRow(0);
    // Marking the selected rent as paid adds its $50.00 to the sum, and undo takes it away again.
    // The label has to follow both times while the window stays open.
    fixture->window->Actions().markPaid->trigger();
    QCOMPARE(spending->lblPaidLastYear->text(), QString("Paid in the last 12 months: $100.00"));
    fixture->window->Actions().undo->trigger();
    QCOMPARE(spending->lblPaidLastYear->text(), QString("Paid in the last 12 months: $50.00"));
}

void TestSpendingWindow::aPaymentWithoutACycleIsByHand()
{
    // The licence has "No" where the insurance has "Yes" for payment by hand, but it has no cycle
    // to renew in and is therefore shown as paid by hand. Its cost of 50.00 puts it above the
    // insurance at 30.00.
    WindowRecords::Adopt(*fixture->window,
                         {Record({"Licence", "Bill", "", "Card", "$50.00", "", "", "12/20/2026", "No"}),
                          Record({"Insurance", "Bill", "", "Bank", "$30.00", "Annually", "03/10/2026", "03/10/2027",
                                  "Yes"})});
    windowSpending* spending = open();
    QVERIFY(spending);
    QVERIFY(spending->lblLeftOut->isHidden());
    // With no cycle to name, not ", by hand".
    QCOMPARE(column(*spending->tableSubscriptions, 2, 2), (QStringList{"By hand", "Annually, by hand"}));
}

void TestSpendingWindow::chartBarsAddUpToTheForecast()
{
    loadExample();
    windowSpending* spending = open();
    QVERIFY(spending);
    const SpendingForecast& forecast = spending->Figures().forecast;
    const QStackedBarSeries& series = *spending->forecastChart->Series();
    QList<long long> expected;
    // The expected sums come from the forecast and the others from the bars. They are compared in
    // whole cents, since adding up floating-point amounts in a different order can leave tiny
    // differences.
    for (int month = 0; month < SpendingForecast::Months; ++month)
        expected.append(std::llround(forecast.MonthTotal(month) * 100));
    QCOMPARE(barCents(series), expected);
    QCOMPARE(expected.front(), 35914);  // December from today, by hand: 197.45 + 39.99 + 37.50 + 84.20
    QStringList labels;
    // The sets come in the order in which the breakdown lists the types, the highest yearly cost
    // first.
    for (QBarSet* set : series.barSets())
        labels.append(set->label());
    QCOMPARE(labels, (QStringList{"Bill", "Streaming", "Software Service", "Shopping", "Application Service",
                                  "Updates Service"}));
    // The twelve months begin with the current one, so they pass into the next year after the
    // first.
    const QStringList months = spending->forecastChart->Months();
    QCOMPARE(months.size(), 12);
    QCOMPARE(months.front(), QString("Dec 2026"));
    QCOMPARE(months.at(1), QString("Jan 2027"));
    QCOMPARE(months.back(), QString("Nov 2027"));
}

void TestSpendingWindow::hoveringABarNamesMonthTypeAndAmount()
{
    loadExample();
    windowSpending* spending = open();
    QVERIFY(spending);
    QVERIFY(QTest::qWaitForWindowExposed(spending));
    QStackedBarSeries& series = *spending->forecastChart->Series();
    // The front set is Bill, the type with the highest yearly cost. Counted from December 2026 as
    // 0, month 3 is March 2027.
    QBarSet* bills = series.barSets().front();
    // March: the car insurance (612.40), the internet (65.00) and five weeks of gym (62.50).
    emit series.hovered(true, 3, bills);
    QTRY_COMPARE(QToolTip::text(), QString("Mar 2027 · Bill: $739.90"));
    // Leaving the bar takes the tooltip away, which may need a moment, so the text is polled until
    // it is empty.
    emit series.hovered(false, 3, bills);
    QTRY_VERIFY(QToolTip::text().isEmpty());
}

void TestSpendingWindow::forecastTableHoldsTheChartsFigures_data()
{
    QTest::addColumn<QString>("currency");  // none: as the window opens
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<QStringList>("december");  // today's month, from today
    // The row to look at besides December. Counted from December 2026 as 0, row 1 is January, 3 is
    // March and 11 is November 2027.
    QTest::addColumn<int>("laterMonth");
    // In March the bills make 1,250.00 + 612.40 = 1,862.40, and with 15.49 for streaming 1,877.89
    // in all. A type with no payment in a month shows a zero amount, not an empty cell.
    QTest::addColumn<QStringList>("later");
    // The rent and Netflix every month, the car insurance paid by hand in March.
    QTest::newRow("at first, the list's first")
        << "" << QStringList{"Month", "Bill", "Streaming", "Total"}
        << QStringList{"Dec 2026", "€1,250.00", "€15.49", "€1,265.49"} << 3
        << QStringList{"Mar 2027", "€1,862.40", "€15.49", "€1,877.89"};
    // Spotify every month, the cloud storage once a year in January.
    QTest::newRow("dollars") << "$" << QStringList{"Month", "Streaming", "Software Service", "Total"}
                             << QStringList{"Dec 2026", "$10.99", "$0.00", "$10.99"} << 1
                             << QStringList{"Jan 2027", "$10.99", "$99.00", "$109.99"};
    QTest::newRow("pounds") << "£" << QStringList{"Month", "News", "Total"}
                            << QStringList{"Dec 2026", "£8.99", "£8.99"} << 11
                            << QStringList{"Nov 2027", "£8.99", "£8.99"};
}

void TestSpendingWindow::forecastTableHoldsTheChartsFigures()
{
    QFETCH(QString, currency);
    QFETCH(QStringList, headings);
    QFETCH(QStringList, december);
    QFETCH(int, laterMonth);
    QFETCH(QStringList, later);
    WindowRecords::Adopt(*fixture->window, threeCurrencies());
    windowSpending* spending = open();
    QVERIFY(spending);
    if (!currency.isEmpty())
        choose(*spending, currency);
    const QTableView& table = *spending->tableForecast;
    // The variable from QFETCH hides the helper of the same name, so the helper is called with a
    // leading "::".
    QCOMPARE(::headings(table), headings);
    QCOMPARE(table.model()->rowCount(), 12);
    QCOMPARE(row(table, 0), december);
    QCOMPARE(row(table, laterMonth), later);

    // Cell by cell what the chart holds: its months as its axis names them, a column a bar set
    // in their order, each amount as the pointer over its bar writes it.
    const ForecastChart& chart = *spending->forecastChart;
    const QList<QBarSet*> sets = chart.Series()->barSets();
    const QStringList axis = qobject_cast<QBarCategoryAxis*>(chart.chart()->axes(Qt::Horizontal).front())->categories();
    // Two columns more than there are bar sets: the month in front and the total at the end.
    QCOMPARE(table.model()->columnCount(), sets.size() + 2);
    for (int column = 1; column <= sets.size(); ++column)
        QCOMPARE(::headings(table).at(column), chartWords(sets[column - 1]->label()));
    // The first character of the first amount, so "€1,250.00" gives "€". This also works for the
    // row that names no currency.
    const QString sign = december.at(1).left(1);
    for (int month = 0; month < 12; ++month) {
        const QStringList cells = row(table, month);
        // The axis breaks its label between month and year and the table does not, so the break is
        // made a space before the two are compared.
        QCOMPARE(cells.front(), chartWords(axis.at(month)).replace('\n', ' '));
        double total = 0;
        for (int set = 0; set < sets.size(); ++set) {
            const QString barText = chart.BarText(month, *sets[set]);
            // Cell 0 is the month, so set 0 belongs to cell 1. With the colon and the space in
            // front, the whole amount has to match and not just its last digits.
            QVERIFY2(barText.endsWith(": " + cells.at(set + 1)), qPrintable(barText + " | " + cells.join(" | ")));
            total += sets[set]->at(month);
        }
        // Compared as written text, so that tiny floating-point remainders in the added total do
        // not matter.
        QCOMPARE(cells.back(), MoneyText(total, sign));
    }
}

void TestSpendingWindow::forecastTableSortsByMonthAndByAmount()
{
    // Every month $9.00, and January $5.00 more.
    WindowRecords::Adopt(*fixture->window,
                         {Record({"Gym", "Bill", "", "Card", "$9.00", "Monthly", "11/20/2026", "12/20/2026", "No"}),
                          Record({"Domain", "Software Service", "", "Card", "$5.00", "Annually", "01/05/2026",
                                  "01/05/2027", "No"})});
    windowSpending* spending = open();
    QVERIFY(spending);
    QTableView& table = *spending->tableForecast;
    // The total is the last column however many types there are; with the two types here it is
    // column 3.
    const int total = table.model()->columnCount() - 1;
    // By amount, not by text, where "$9.00" comes after "$14.00".
    table.sortByColumn(total, Qt::DescendingOrder);
    QCOMPARE(row(table, 0), (QStringList{"Jan 2027", "$9.00", "$5.00", "$14.00"}));
    // By date, not by name: December before the January after it, and no April first.
    table.sortByColumn(0, Qt::AscendingOrder);
    QCOMPARE(column(table, 0, 12), spending->forecastChart->Months());
    table.sortByColumn(0, Qt::DescendingOrder);
    QCOMPARE(column(table, 0, 2), (QStringList{"Nov 2027", "Oct 2027"}));
}

void TestSpendingWindow::typeAndGatewayShowAsWritten_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<ShownWords>("shown");
    QTest::addColumn<QString>("expected");
    // Each name would read differently if a place took it for markup: the tags would vanish, and
    // the entities of the last name would turn into the signs they stand for.
    const QList<QPair<const char*, QString>> names{
        {"a link", R"(<a href="https://example.org/x">Click here to renew</a>)"},
        {"a local picture", R"(<img src="picture.png">)"},
        {"bold", "<b>bold</b>"},
        {"an escaped sign", "Fish &lt;&amp;&gt; Chips"},
    };
    // Each of the 7 places is paired with each of the 4 names, which makes 28 rows. NAME is
    // replaced in a copy of the expected text; the month axis has no NAME in it and expects the
    // same text in all its rows.
    for (const Place& place : placesShowingAName())
        for (const auto& [what, name] : names)
            QTest::addRow("%s, %s", place.name, what)
                << name << place.shown << QString(place.expected).replace("NAME", name);
}

void TestSpendingWindow::typeAndGatewayShowAsWritten()
{
    QFETCH(QString, name);
    QFETCH(ShownWords, shown);
    QFETCH(QString, expected);
    const std::string text = name.toStdString();
    // The text serves as type and as gateway, so one record is enough for the places of both tabs.
    fixture->window->Book().Adopt(
        {Record({"Gym", text, "", text, "$10.00", "Monthly", "11/20/2026", "12/20/2026", "No"})});
    windowSpending* spending = open();
    QVERIFY(spending);
    QVERIFY(QTest::qWaitForWindowExposed(spending));
    // QTRY_COMPARE calls shown again until the result matches or the time is up, as a tooltip or a
    // chart may lag behind. A function in placesShowingAName must therefore bear being called more
    // than once.
    QTRY_COMPARE(shown(*spending), expected);
}

void TestSpendingWindow::saveChartWritesAPicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("PNG") << "chart.png";
    QTest::newRow("SVG") << "chart.svg";
    // The ending chooses the format without regard to case, so this name has to give an SVG as
    // well.
    QTest::newRow("SVG, upper case") << "CHART.SVG";
}

void TestSpendingWindow::saveChartWritesAPicture()
{
    QFETCH(QString, name);
    loadExample();
    windowSpending* spending = open();
    QVERIFY(spending);
    QVERIFY(QTest::qWaitForWindowExposed(spending));
    // Queued before the click, because the click runs the saving and takes the file name from this
    // queue.
    fixture->prompts.saveFileNames.enqueue(fixture->FilePath(name));
    spending->btnSaveChart->click();
    QCOMPARE(fixture->prompts.messages, QStringList());
    QCOMPARE(fixture->prompts.fileTypes.back().filters(),
             QString("PNG image (*.png);;SVG image (*.svg);;All files (*)"));
    QCOMPARE(fixture->prompts.proposedNames.back(), QString("spending.png"));

    QFile written(fixture->FilePath(name));
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    // This comparison does regard case, which does no harm: "CHART.SVG" is not a PNG name in
    // either case and goes on to the SVG checks.
    if (name.endsWith("png")) {
        const QImage image = QImage::fromData(bytes, "PNG");
        QVERIFY(!image.isNull());
        // The picture may hold more pixels than the chart has units: a chart of 800x400 saved at a
        // ratio of 2 is 1600x800, and dividing by the ratio gives the chart's size again.
        QCOMPARE(image.size() / image.devicePixelRatio(), spending->forecastChart->size());
        return;
    }
    QSvgRenderer renderer(bytes);
    QVERIFY(renderer.isValid());
    // The chart's texts are in the picture as text: months over years, the types of the legend.
    QXmlStreamReader reader(bytes);
    QStringList texts;
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::Characters && !reader.isWhitespace())
            texts.append(reader.text().toString().trimmed());
    // The loop also ends at a parsing error, so the collected texts count only once the reader has
    // reported none.
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    QVERIFY2(texts.contains("Dec") && texts.contains("2026") && texts.contains("Streaming"),
             qPrintable(texts.join('|')));
}

void TestSpendingWindow::saveChartCancelledOrFailed()
{
    windowSpending* spending = open();
    QVERIFY(spending);
    // A name left empty stands for a cancelled dialog, after which no message may appear.
    fixture->prompts.saveFileNames.enqueue(QString());
    spending->btnSaveChart->click();
    QCOMPARE(fixture->prompts.messages, QStringList());

    const QString missing = fixture->FilePath("no such folder/chart.png");
    // The folder does not exist, so the file cannot be created. One message is expected, with the
    // full path in it; the reason after the last colon is not compared, as its wording can differ
    // between systems.
    fixture->prompts.saveFileNames.enqueue(missing);
    spending->btnSaveChart->click();
    QCOMPARE(fixture->prompts.messages.size(), 1);
    QVERIFY2(fixture->prompts.messages.front().startsWith("Could not save the chart: " + missing + ": "),
             qPrintable(fixture->prompts.messages.front()));
    QVERIFY(!QFile::exists(missing));
}

void TestSpendingWindow::coloursFollowThePalette_data()
{
    QTest::addColumn<bool>("darkFirst");
    QTest::newRow("light, then dark") << false;
    QTest::newRow("dark, then light") << true;
}

void TestSpendingWindow::coloursFollowThePalette()
{
    QFETCH(bool, darkFirst);
    const QPalette light = QApplication::style()->standardPalette();
    const QPalette dark = darkPalette();
    // Set before the window opens, so the first pass of the loop checks the colours the window is
    // built with and the second the change while it is open. With the two rows, each palette is
    // met both ways.
    QApplication::setPalette(darkFirst ? dark : light);
    loadExample();
    windowSpending* spending = open();
    QVERIFY(spending);
    for (const QPalette& palette : {darkFirst ? dark : light, darkFirst ? light : dark}) {
        QApplication::setPalette(palette);
        QCoreApplication::processEvents();  // the change reaches open windows through the event loop
        const QColor background = palette.color(QPalette::Window);
        const QColor text = palette.color(QPalette::WindowText);
        for (QChartView* view : {static_cast<QChartView*>(spending->forecastChart),
                                 static_cast<QChartView*>(spending->breakdown->Donut())})
            QCOMPARE(view->chart()->backgroundBrush().color(), background);
        QChart& chart = *spending->forecastChart->chart();
        for (QAbstractAxis* axis : chart.axes())
            QCOMPARE(axis->labelsBrush().color(), text);
        QCOMPARE(chart.legend()->labelColor(), text);
        QList<QColor> colours;
        // The list of colours is new for each palette: within one chart no two types may share a
        // colour, but a colour may come back under the other palette.
        for (QBarSet* set : spending->forecastChart->Series()->barSets()) {
            QVERIFY2(ChartColours::Contrast(set->color(), background) >= 3,
                     qPrintable(set->color().name() + " on " + background.name()));
            QVERIFY(!colours.contains(set->color()));
            colours.append(set->color());
        }
        const QList<QPieSlice*> slices = spending->breakdown->Donut()->Series()->slices();
        // Row and slice share an index because the table is still in the order it was filled in.
        // Sorting it first would break this pairing.
        for (int index = 0; index < slices.size(); ++index) {
            QVERIFY(ChartColours::Contrast(slices[index]->color(), background) >= 3);
            QCOMPARE(spending->breakdown->Table()->model()->index(index, 0).data(Qt::DecorationRole).value<QColor>(),
                     slices[index]->color());
        }
    }
}

void TestSpendingWindow::currencySelectorListsTheCurrencies_data()
{
    QTest::addColumn<QStringList>("costs");
    QTest::addColumn<QStringList>("currencies");  // none when the selector is hidden
    QTest::addColumn<QString>("note");            // none when hidden
    // Used when two or more subscriptions are in other currencies; a single one has a sentence of
    // its own.
    const QString others =
        "%1 subscriptions in other currencies are not in these figures: no exchange rate is applied.";
    QTest::newRow("no subscriptions") << QStringList() << QStringList() << "";
    QTest::newRow("one currency") << QStringList{"$15.00", "$12.00"} << QStringList() << "";
    QTest::newRow("an unreadable cost offers no currency") << QStringList{"€15.00", "€abc"} << QStringList() << "";
    QTest::newRow("two, in the order they first appear")
        << QStringList{"€10.00", "$20.00", "€5.00"} << QStringList{"€", "$"}
        << "1 subscription in another currency is not in these figures: no exchange rate is applied.";
    // The 4.00 without a sign counts as dollars together with the $5.00, so two subscriptions are
    // outside the figures while pounds are shown.
    QTest::newRow("no sign is dollars") << QStringList{"£3.00", "4.00", "$5.00"} << QStringList{"£", "$"}
                                        << others.arg(2);
    QTest::newRow("three") << QStringList{"₹100.00", "$1.00", "¥500", "₹20.00"} << QStringList{"₹", "$", "¥"}
                           << others.arg(2);
}

void TestSpendingWindow::currencySelectorListsTheCurrencies()
{
    QFETCH(QStringList, costs);
    QFETCH(QStringList, currencies);
    QFETCH(QString, note);
    WindowRecords::Adopt(*fixture->window, costing(costs));
    windowSpending* spending = open();
    QVERIFY(spending);
    const bool several = !currencies.isEmpty();
    QCOMPARE(spending->cmbCurrency->isVisible(), several);
    QCOMPARE(spending->lblCurrency->isVisible(), several);
    // isVisible is true only while the window around the widget is shown as well, which open has
    // already made sure of.
    QCOMPARE(spending->lblOtherCurrency->isVisible(), !note.isEmpty());
    // With the selector hidden there is no list or choice to compare, so the rest applies to
    // several currencies only.
    if (!several)
        return;
    QCOMPARE(items(*spending->cmbCurrency), currencies);
    QCOMPARE(spending->cmbCurrency->currentText(), currencies.front());
    QCOMPARE(spending->cmbCurrency->accessibleName(), QString("Currency"));
    QCOMPARE(spending->lblOtherCurrency->text(), note);
}

void TestSpendingWindow::choosingACurrencyShowsEverythingInIt_data()
{
    QTest::addColumn<QString>("currency");  // none: as the window opens
    QTest::addColumn<QString>("monthly");
    QTest::addColumn<QString>("yearly");
    QTest::addColumn<QStringList>("yearlyCosts");
    // The bars of all 12 months together, in whole cents. For the euros that is 12 x 1,265.49 +
    // 612.40 = 15,798.28, more than the yearly figure of 15,185.88, which leaves out the insurance
    // paid by hand.
    QTest::addColumn<long long>("forecastCents");
    // Of the six records three are in euros, two in dollars and one in pounds, so 3, 4 and 5 of
    // them are in other currencies.
    QTest::addColumn<int>("otherCurrency");
    // The rent and Netflix renew 12 times in the coming 12 months; the car insurance is due in March.
    QTest::newRow("at first, the list's first")
        << "" << "€1,265.49 a month" << "€15,185.88 a year" << QStringList{"€15,000.00", "€612.40", "€185.88"}
        << 1579828LL << 3;
    // The 99.00 paid once a year counts as 8.25 a month, so 10.99 + 8.25 = 19.24. Over the year it
    // is 131.88 + 99.00 = 230.88, and the forecast holds the same amount because neither record is
    // paid by hand.
    QTest::newRow("dollars") << "$" << "$19.24 a month" << "$230.88 a year" << QStringList{"$131.88", "$99.00"}
                             << 23088LL << 4;
    QTest::newRow("pounds") << "£" << "£8.99 a month" << "£107.88 a year" << QStringList{"£107.88"} << 10788LL << 5;
}

void TestSpendingWindow::choosingACurrencyShowsEverythingInIt()
{
    QFETCH(QString, currency);
    QFETCH(QString, monthly);
    QFETCH(QString, yearly);
    QFETCH(QStringList, yearlyCosts);
    QFETCH(long long, forecastCents);
    QFETCH(int, otherCurrency);
    WindowRecords::Adopt(*fixture->window, threeCurrencies());
    windowSpending* spending = open();
    QVERIFY(spending);
    if (!currency.isEmpty())
        choose(*spending, currency);
    const QString sign = monthly.left(1);
    QCOMPARE(spending->cmbCurrency->currentText(), sign);
    QCOMPARE(spending->lblMonthly->text(), monthly);
    QCOMPARE(spending->lblYearly->text(), yearly);
    // Ten rows are asked for although at most three are expected, so a record in another currency
    // would show up as an extra entry.
    QCOMPARE(column(*spending->tableSubscriptions, 3, 10), yearlyCosts);
    QCOMPARE(spending->lblOtherCurrency->text(),
             QString("%1 subscriptions in other currencies are not in these figures: no exchange rate is applied.")
                 .arg(otherCurrency));

    const QList<long long> bars = barCents(*spending->forecastChart->Series());
    QCOMPARE(std::accumulate(bars.begin(), bars.end(), 0LL), forecastCents);
    const QList<QAbstractAxis*> amountAxes = spending->forecastChart->chart()->axes(Qt::Vertical);
    QCOMPARE(amountAxes.size(), 1);
    // The axis writes its numbers from this format and not through the tables' texts, so the sign
    // is checked here separately.
    QVERIFY(qobject_cast<QValueAxis*>(amountAxes.front())->labelFormat().startsWith(sign));
    for (QBarSet* set : spending->forecastChart->Series()->barSets())
        for (int month = 0; month < set->count(); ++month)
            QVERIFY2(spending->forecastChart->BarText(month, *set).contains(": " + sign),
                     qPrintable(spending->forecastChart->BarText(month, *set)));

    for (const QString& groupCost : column(*spending->breakdown->Table(), 1, 10))
        QVERIFY2(groupCost.startsWith(sign), qPrintable(groupCost));
}

void TestSpendingWindow::choiceSurvivesABookChange_data()
{
    QTest::addColumn<QStringList>("costs");
    QTest::addColumn<QString>("monthly");
    QTest::addColumn<bool>("selectorShown");
    QTest::addColumn<QString>("note");
    QTest::newRow("still there, no longer first")
        << QStringList{"€1.00", "$5.00"} << "$5.00 a month" << true
        << "1 subscription in another currency is not in these figures: no exchange rate is applied.";
    // Both costs are in the chosen currency, 5.00 + 2.00 = 7.00. With nothing else to choose the
    // selector hides, yet the choice still holds.
    QTest::newRow("still there, alone") << QStringList{"$5.00", "$2.00"} << "$7.00 a month" << false << "";
    // The dollars chosen before are gone, so the window falls back to the pounds at the head of
    // the list, and the two euro records are counted in the note.
    QTest::newRow("gone: the list's first")
        << QStringList{"£3.00", "€1.00", "€2.00"} << "£3.00 a month" << true
        << "2 subscriptions in other currencies are not in these figures: no exchange rate is applied.";
}

void TestSpendingWindow::choiceSurvivesABookChange()
{
    QFETCH(QStringList, costs);
    QFETCH(QString, monthly);
    QFETCH(bool, selectorShown);
    QFETCH(QString, note);
    WindowRecords::Adopt(*fixture->window, threeCurrencies());
    windowSpending* spending = open();
    QVERIFY(spending);
    // Not the currency the window opens with, so that keeping the choice can be told from falling
    // back to the first one.
    choose(*spending, "$");
    QCOMPARE(spending->lblMonthly->text(), QString("$19.24 a month"));

    WindowRecords::Adopt(*fixture->window, costing(costs));
    QCOMPARE(spending->lblMonthly->text(), monthly);
    // Checked even when the selector is hidden, since its current text has to agree with the
    // figures then too.
    QCOMPARE(spending->cmbCurrency->currentText(), monthly.left(1));
    QCOMPARE(column(*spending->tableSubscriptions, 3, 1).front().left(1), monthly.left(1));
    QCOMPARE(spending->cmbCurrency->isVisible(), selectorShown);
    QCOMPARE(spending->lblOtherCurrency->isVisible(), !note.isEmpty());
    if (!note.isEmpty())
        QCOMPARE(spending->lblOtherCurrency->text(), note);
}

void TestSpendingWindow::currencyIsChosenByKeyboard()
{
    WindowRecords::Adopt(*fixture->window, threeCurrencies());
    windowSpending* spending = open();
    QVERIFY(spending);
    // The focus checks need this: while no window of the application is active, focusWidget()
    // gives null.
    QVERIFY(QTest::qWaitForWindowActive(spending));
    // The selector comes first, before the chart's button and the tables.
    QList<QWidget*> tabOrder;
    // The focus chain is a ring, so the walk ends when it is back at the window. Tab does not stop
    // at hidden widgets or at those without TabFocus, which is one bit among others in the policy
    // and is therefore tested with "&".
    for (QWidget* next = spending->nextInFocusChain(); next != spending; next = next->nextInFocusChain())
        if (next->isVisible() && (next->focusPolicy() & Qt::TabFocus))
            tabOrder.append(next);
    QVERIFY(!tabOrder.isEmpty());
    QCOMPARE(tabOrder.front(), spending->cmbCurrency);
    QVERIFY(tabOrder.indexOf(spending->btnSaveChart) > 0);

    // The focus is put elsewhere first, so that Alt+C really has to move it to the selector.
    spending->btnSaveChart->setFocus();
    QTest::keyClick(spending, Qt::Key_C, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), spending->cmbCurrency);
    // The entries run euros, dollars, pounds, so each Down goes one further. The figures have to
    // follow at once, without Enter.
    QTest::keyClick(spending->cmbCurrency, Qt::Key_Down);
    QCOMPARE(spending->lblMonthly->text(), QString("$19.24 a month"));
    QTest::keyClick(spending->cmbCurrency, Qt::Key_Down);
    QCOMPARE(spending->lblMonthly->text(), QString("£8.99 a month"));
}

void TestSpendingWindow::savedChartIsInTheChosenCurrency()
{
    WindowRecords::Adopt(*fixture->window, threeCurrencies());
    windowSpending* spending = open();
    QVERIFY(spending);
    QVERIFY(QTest::qWaitForWindowExposed(spending));
    // Chosen before the click, as the picture shows the chart in the state it has when it is
    // saved.
    choose(*spending, "£");
    fixture->prompts.saveFileNames.enqueue(fixture->FilePath("chart.svg"));
    spending->btnSaveChart->click();
    QCOMPARE(fixture->prompts.messages, QStringList());

    QFile written(fixture->FilePath("chart.svg"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&written);
    QStringList amounts;
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::Characters && !reader.isWhitespace())
            amounts.append(reader.text().toString().trimmed());
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    // The list is asked for a whole entry, the "£0" of the amount axis, while the joined string is
    // searched for a sign anywhere. A single label with euros or dollars in it is therefore enough
    // to fail.
    const QString texts = amounts.join('|');
    QVERIFY2(amounts.contains("£0") && !texts.contains("€") && !texts.contains("$"), qPrintable(texts));
}

// Makes a main function with a QApplication, which widgets need. The moc output is included after
// it because the class with Q_OBJECT is declared in a .cpp file and not in a header.
QTEST_MAIN(TestSpendingWindow)
#include "tst_SpendingWindow.moc"
