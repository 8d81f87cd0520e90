/*
 * Turns the date under an open main window and checks that it ends up showing what a second window
 * shows after loading the same file on the new day. Tests set the fixture's clock and run Check
 * directly or from a zero timer, so nothing waits for a real midnight. Table, totals, Spending
 * figures and unsaved state are flattened into string lists that can be compared in one go.
 * Further cases cover the user's place in the list, a date that turns inside a save, and the
 * length of the wait between looks.
 */
#include "DayWatch.h"
#include "EventPass.h"
#include "FindField.h"
#include "WindowFixture.h"
#include "WindowRecords.h"
#include "windowSpending.h"

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QScrollBar>
#include <QSettings>
#include <QTest>

#include <QSignalSpy>

// When the window is opened and when it is checked again. The second part of each time is seconds
// since midnight: 23 * 3600 + 59 * 60 + 30 = 86370 is 23:59:30.
struct Moment {
    LocalDateTime before;
    LocalDateTime after;
};
// Lets Moment be a column of the test table, which keeps its values by meta type.
Q_DECLARE_METATYPE(Moment)

// The window left open across midnight shows what a load of the same file would show on the
// new day, without a key pressed.
class TestDayChange : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void theNewDayLooksLikeAFreshLoad_data();
    void theNewDayLooksLikeAFreshLoad();
    void selectionScrollAndSortStay();
    void aDayInTheMiddleOfASaveWaitsForIt();
    void theWatchLooksAtMidnightAndEveryMinute_data();
    void theWatchLooksAtMidnightAndEveryMinute();
};

namespace {

// Renewals on each edge the cases cross, self-renewing and paid by hand, in two currencies,
// with one row whose date cannot be read.
const char* const DataFile =
    "Netflix\tStreaming\tWeb\tCard\t$15.49\tMonthly\t11/30/2026\t12/31/2026\tNo\n"
    "Rent\tBill\t\tBank\t$1000.00\tMonthly\t12/01/2026\t01/01/2027\tYes\n"
    "Gym\tBill\t\tCash\t$30.00\tWeekly\t12/24/2026\t12/31/2026\tNo\n"
    "Cloud\tSoftware Service\tWeb\tCard\t$9.99\tAnnually\t02/29/2024\t02/28/2027\tNo\n"
    "Phone\tBill\t\tCard\t$40.00\tMonthly\t04/16/2027\t05/16/2027\tYes\n"
    "Power\tBill\t\tBank\t$60.00\tMonthly\t05/31/2027\t06/16/2027\tYes\n"
    "Paper\tNews\tPost\tCard\t€12.00\tMonthly\t04/01/2027\t04/30/2027\tNo\n"
    "Leap\tBill\t\tCard\t$5.00\tAnnually\t02/28/2027\t02/29/2028\tNo\n"
    "Broken\tBill\t\t\t$1.00\tMonthly\t\tsoon\tYes\n";

// Everything the window shows that follows the date.
QStringList shownFigures(windowMain& window)
{
    QStringList figures{window.txtStillDue->text(), window.txtDueNext->text(),
                        window.Book().UpdatedData() ? "unsaved" : "saved"};
    const SubscriptionTableModel& model = window.listBox_subs->Model();
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells.append(model.CellText(row, column));
        // The mark depends on the date but has no column of its own, so it goes in as an extra
        // cell at the end.
        cells.append(QString::fromStdString(model.Mark(row).Describe()));
        figures.append(cells.join(QLatin1Char('|')));
    }
    return figures;
}

QStringList spendingFigures(windowMain& window)
{
    const auto* spending = window.findChild<windowSpending*>();
    if (!spending)
        return {"no Spending window"};
    const SpendingFigures& figures = spending->Figures();
    QStringList shown{spending->lblMonthly->text(), spending->lblYearly->text(), spending->lblCounts->text()};
    for (int month = 0; month < SpendingForecast::Months; ++month) {
        // One line per month, such as "Bill=60.00 News=12.00"; two decimals keep tiny rounding
        // differences in the sums from counting.
        QStringList bars;
        for (std::size_t type = 0; type < figures.forecast.Types().size(); ++type)
            bars.append(QString::fromStdString(figures.forecast.Types()[type]) + "=" +
                        QString::number(figures.forecast.Amount(month, type), 'f', 2));
        shown.append(bars.join(QLatin1Char(' ')));
    }
    return shown;
}

void showAsTheUserLeftIt(windowMain& window, int view, const QString& find)
{
    WindowRecords::ChooseView(window, view);
    // Typed key by key, so the search runs as it does for a user; an empty text types nothing and
    // leaves the view unfiltered.
    QTest::keyClicks(window.findField, find);
}

}  // namespace

void TestDayChange::init()
{
    // Windows read stored settings when they start, so a choice left by an earlier run would
    // change what is shown.
    QSettings().clear();
}

void TestDayChange::cleanup()
{
    QSettings().clear();
}

void TestDayChange::theNewDayLooksLikeAFreshLoad_data()
{
    QTest::addColumn<Moment>("moment");
    QTest::addColumn<int>("view");
    QTest::addColumn<QString>("find");

    const Moment day{{{2027, 6, 15}, 23 * 3600 + 59 * 60 + 30}, {{2027, 6, 16}, 5}};
    const Moment monthEnd{{{2027, 4, 30}, 23 * 3600 + 59 * 60 + 30}, {{2027, 5, 1}, 1}};
    // Two self-renewing rows fall on 12/31/2026 and are passed here, while Rent, due 01/01/2027,
    // becomes due today. Second 0 is the very first moment of the new day.
    const Moment yearEnd{{{2026, 12, 31}, 23 * 3600 + 59 * 60 + 30}, {{2027, 1, 1}, 0}};
    const Moment leapDay{{{2028, 2, 28}, 23 * 3600 + 59 * 60 + 59}, {{2028, 2, 29}, 10}};
    // The date jumps by three days between two looks, as after a computer's sleep, so the rows
    // cannot rely on being moved on one day at a time.
    const Moment sleptOverNewYear{{{2026, 12, 30}, 22 * 3600}, {{2027, 1, 2}, 8 * 3600}};
    // The number is the view given to ChooseView: 0 for every row, 1 for next month, 2 for this
    // month.
    QTest::newRow("a day, every row") << day << 0 << QString();
    QTest::newRow("a day, this month") << day << 2 << QString();
    QTest::newRow("a month end, next month") << monthEnd << 1 << QString();
    QTest::newRow("a month end, this month, found") << monthEnd << 2 << QStringLiteral("p");
    QTest::newRow("a year end, every row") << yearEnd << 0 << QString();
    QTest::newRow("a year end, this month") << yearEnd << 2 << QString();
    QTest::newRow("a year end, next month, found") << yearEnd << 1 << QStringLiteral("e");
    QTest::newRow("a leap day, every row") << leapDay << 0 << QString();
    QTest::newRow("days asleep over a year end") << sleptOverNewYear << 2 << QString();
}

void TestDayChange::theNewDayLooksLikeAFreshLoad()
{
    QFETCH(Moment, moment);
    QFETCH(int, view);
    QFETCH(QString, find);

    WindowFixture<> open(moment.before);
    const QString path = open.FilePath("subs.msd");
    {
        // The enclosing block closes the file, and so flushes it, before the window loads it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(DataFile);
    }
    open.window->LoadSubsFromCommandLine(path);
    showAsTheUserLeftIt(*open.window, view, find);
    // Opened before midnight, so the Spending window has to follow the date while it is already on
    // screen.
    open.window->Actions().spending->trigger();
    const QStringList yesterday = shownFigures(*open.window);

    open.clock.set(moment.after);
    open.window->Day().Check();

    // The open window has not saved, so this load starts from the same old dates on disk.
    WindowFixture<> fresh(moment.after);
    fresh.window->LoadSubsFromCommandLine(path);
    showAsTheUserLeftIt(*fresh.window, view, find);
    fresh.window->Actions().spending->trigger();

    QCOMPARE(shownFigures(*open.window), shownFigures(*fresh.window));
    // Equal figures would prove little if the date made no difference to these rows, so each case
    // must also differ from the day before.
    QVERIFY(shownFigures(*open.window) != yesterday);
    QCOMPARE(spendingFigures(*open.window), spendingFigures(*fresh.window));
    QCOMPARE(open.window->Book().UpdatedData(), fresh.window->Book().UpdatedData());
}

void TestDayChange::selectionScrollAndSortStay()
{
    WindowFixture<> fixture({{2026, 12, 31}, 23 * 3600});
    RecordList records;
    // Enough rows to need scrolling. Names are padded to three digits ("Row 007"), so sorting them
    // as text is also sorting them by number.
    for (int day = 0; day < 200; ++day)
        records.push_back(WindowRecords::Record({QString("Row %1").arg(day, 3, 10, QChar('0')).toStdString(), "Bill",
                                                 "", "", "$1.00", "Monthly", "12/01/2026", "12/31/2026", "No"}));
    WindowRecords::Adopt(*fixture.window, records);
    windowMain& window = *fixture.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.listBox_subs->sortByColumn(0, Qt::DescendingOrder);
    window.listBox_subs->SelectRecord(records[120]);
    QScrollBar* scroll = window.listBox_subs->verticalScrollBar();
    // Set after the selection, which may scroll by itself. A third of the way down differs from
    // both ends, so a list that jumped back to the top would be noticed.
    scroll->setValue(scroll->maximum() / 3);
    const int scrolled = scroll->value();
    QVERIFY(scrolled > 0);

    fixture.clock.set({{2027, 1, 1}, 60});
    window.Day().Check();

    QCOMPARE(window.listBox_subs->SelectedRecord(), records[120]);
    QCOMPARE(scroll->value(), scrolled);
    QCOMPARE(window.listBox_subs->horizontalHeader()->sortIndicatorSection(), 0);
    // Row 199 on top shows that the descending order was kept, and the new date below proves that
    // the rows really rolled.
    QCOMPARE(window.listBox_subs->CellText(0, 0), QStringLiteral("Row 199"));
    QCOMPARE(window.listBox_subs->CellText(0, 7), QStringLiteral("01/31/2027"));
}

// The list a save is writing must not roll under it; the next look after the save sees the day.
void TestDayChange::aDayInTheMiddleOfASaveWaitsForIt()
{
    WindowFixture<> fixture({{2026, 12, 31}, 23 * 3600});
    RecordList records;
    // Enough rows for the save to report progress; lookedDuringTheSave confirms that it did.
    for (int row = 0; row < 5000; ++row)
        records.push_back(WindowRecords::Record({"Netflix", "Streaming", "", "", "$1.00", "Monthly", "12/01/2026",
                                                 "12/31/2026", "No"}));
    WindowRecords::Adopt(*fixture.window, records);
    windowMain& window = *fixture.window;
    int changes = 0;
    connect(&window.Day(), &DayWatch::dayChanged, this, [&changes] { ++changes; });
    bool lookedDuringTheSave = false;
    window.Book().SetProgress([&] {
        fixture.clock.set({{2027, 1, 1}, 0});
        lookedDuringTheSave = true;
        EventPass::Run();
        // A zero timer fires only when events are handled, so the pass after it gives Check its
        // chance to run while the save is still under way.
        QTimer::singleShot(0, &window.Day(), &DayWatch::Check);
        EventPass::Run();
    });
    window.Book().Save(fixture.FilePath("subs.msd"));
    QVERIFY(lookedDuringTheSave);
    QCOMPARE(changes, 0);
    QFile saved(fixture.FilePath("subs.msd"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(!saved.readAll().contains("01/31/2027"));

    // The clock has not moved since the save. One change reported now means the look during the
    // save did not count the new day as already seen.
    window.Day().Check();
    QCOMPARE(changes, 1);
    QCOMPARE(window.listBox_subs->CellText(0, 7), QStringLiteral("01/31/2027"));
}

void TestDayChange::theWatchLooksAtMidnightAndEveryMinute_data()
{
    QTest::addColumn<int>("secondsOfDay");
    QTest::addColumn<int>("mostMilliseconds");

    // The minute timer is coarse: it may round up to the next full second.
    QTest::newRow("at noon: within the minute") << 12 * 3600 << 61'000;
    // Midnight is nearer than a full minute, so the wait must be cut to 30 s; the other 500 ms are
    // slack.
    QTest::newRow("30 s before midnight: at midnight") << 24 * 3600 - 30 << 30'500;
    QTest::newRow("1 s before midnight") << 24 * 3600 - 1 << 1'500;
}

void TestDayChange::theWatchLooksAtMidnightAndEveryMinute()
{
    QFETCH(int, secondsOfDay);
    QFETCH(int, mostMilliseconds);

    FixedClock clock({{2026, 12, 31}, secondsOfDay});
    DayWatch watch(clock);
    const auto until = watch.UntilNextCheck();
    QVERIFY2(until.count() <= mostMilliseconds, QByteArray::number(static_cast<qlonglong>(until.count())));
    // A wait of zero would make the timer fire over and over without a pause.
    QVERIFY(until.count() > 0);

    // The clock set back a day is a change of day too.
    QSignalSpy changed(&watch, &DayWatch::dayChanged);
    clock.set({{2026, 12, 30}, secondsOfDay});
    watch.Check();
    QCOMPARE(changed.count(), 1);
    // The date just reported is now the known one, so a second look on it stays silent.
    watch.Check();
    QCOMPARE(changed.count(), 1);
}

QTEST_MAIN(TestDayChange)
#include "tst_DayChange.moc"
