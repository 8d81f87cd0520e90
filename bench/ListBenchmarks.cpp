// The roll-forward with the totals, the views, finding by typing, the header sort and the
// running reminders' check.
#include "Balances.h"
#include "BenchPrompts.h"
#include "DataFixture.h"
#include "RollForward.h"
#include "LoadedWindow.h"
#include "RowMatcher.h"
#include "RunningReminders.h"
#include "windowMain.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHeaderView>

#include <algorithm>

#include <benchmark/benchmark.h>

namespace {

void RollForwardAndTotals(benchmark::State& state)
{
    RecordList records = DataFixture::RecordsWith(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(RollForward::UpdateAll(records, DataFixture::Now().date));
        benchmark::DoNotOptimize(Balances::Calculate(records, DataFixture::Now().date));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The view's command as the pop-up triggers it.
void View(benchmark::State& state, QAction* MainActions::*view)
{
    FixedClock clock(DataFixture::Now());
    BenchPrompts prompts;
    windowMain window(clock, prompts);
    window.LoadSubsFromCommandLine(DataFixture::FileWith(state.range(0)));
    QAction* const action = window.Actions().*view;
    for (auto _ : state)
        action->trigger();
    // The rows the view left in the list, to see that the action refilled it.
    state.counters["shown"] = window.listBox_subs->RowCount();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void ShowAll(benchmark::State& state)
{
    View(state, &MainActions::showAll);
}

void DueThisMonth(benchmark::State& state)
{
    View(state, &MainActions::dueThisMonth);
}

void DueNextMonth(benchmark::State& state)
{
    View(state, &MainActions::dueNextMonth);
}

// The rows where a word starts with a typed text, ignoring case and accents, as Find narrows a
// view. "elec" finds a fifth of the rows: "Electricity" in the plain fixture, "Électricité" in
// the accented one.
void findIn(benchmark::State& state, DataFixture::Texts texts)
{
    const RecordList records = DataFixture::RecordsWith(state.range(0), texts);
    const RowMatcher matcher(QStringLiteral("elec"));
    for (auto _ : state)
        state.counters["found"] = static_cast<double>(matcher.Narrow(records).size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void FindInRows(benchmark::State& state)
{
    findIn(state, DataFixture::Texts::Accented);
}

// The baseline of FindInRows: the same search in plain ASCII rows.
void FindInPlainRows(benchmark::State& state)
{
    findIn(state, DataFixture::Texts::Plain);
}

// The baseline of FindInPlainRows: a plain, case-sensitive search of each record's line.
void FindInRowsBaseline(benchmark::State& state)
{
    const RecordList records = DataFixture::RecordsWith(state.range(0));
    for (auto _ : state) {
        RecordList found;
        for (const RecordPtr& record : records) {
            if (record->joined().find("Elec") != std::string_view::npos)
                found.push_back(record);
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Clicks on a column's header, ascending and descending by turns. A click sets the header's
// sort indicator, which sorts the model once; QTableView::sortByColumn would sort it twice.
void sortByHeader(benchmark::State& state, long rows, int column)
{
    FixedClock clock(DataFixture::Now());
    BenchPrompts prompts;
    windowMain window(clock, prompts);
    window.LoadSubsFromCommandLine(DataFixture::FileWith(rows));
    Qt::SortOrder order = Qt::AscendingOrder;
    for (auto _ : state) {
        window.listBox_subs->horizontalHeader()->setSortIndicator(column, order);
        order = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

void HeaderSort(benchmark::State& state)
{
    sortByHeader(state, state.range(0), 0);
}

// A million rows by the column given: Type (few distinct texts), Cost, Auto Renews.
void HeaderSortBy(benchmark::State& state)
{
    sortByHeader(state, 1'000'000, static_cast<int>(state.range(0)));
}

// One screen of the list painted, somewhere else in the list each time.
void PaintScreen(benchmark::State& state)
{
    FixedClock clock(DataFixture::Now());
    BenchPrompts prompts;
    windowMain window(clock, prompts);
    window.show();
    window.LoadSubsFromCommandLine(DataFixture::FileWith(state.range(0)));
    ReportDataListBox& list = *window.listBox_subs;
    int row = 0;
    for (auto _ : state) {
        row = (row + 7919 * 31) % list.RowCount();
        list.scrollTo(list.model()->index(row, 0), QAbstractItemView::PositionAtTop);
        benchmark::DoNotOptimize(list.viewport()->grab());
    }
}

// The reminders' whole check of a loaded list, from Check() to its end, the window's events
// between its slices included; "longest_pause_ms" is the longest the window waited for it.
void CheckReminders(benchmark::State& state)
{
    // What it tells, if a notification service answers, is remembered apart from the user's.
    qputenv("XDG_STATE_HOME", DataFixture::ScratchPath(QStringLiteral("state")).toLocal8Bit());
    LoadedWindow loaded(state.range(0));
    auto* reminders = loaded.window.findChild<RunningReminders*>();
    bool done = false;
    QObject::connect(reminders, &RunningReminders::checked, [&done] { done = true; });
    qint64 longestPause = 0;
    for (auto _ : state) {
        done = false;
        QElapsedTimer pause;
        pause.start();
        reminders->Check();
        longestPause = std::max(longestPause, pause.nsecsElapsed());
        while (!done) {
            pause.restart();
            QCoreApplication::processEvents();
            longestPause = std::max(longestPause, pause.nsecsElapsed());
        }
    }
    state.counters["longest_pause_ms"] = static_cast<double>(longestPause) / 1e6;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(PaintScreen)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(RollForwardAndTotals)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(ShowAll)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(DueThisMonth)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(DueNextMonth)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(FindInRows)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(FindInPlainRows)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(FindInRowsBaseline)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(HeaderSort)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckReminders)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(HeaderSortBy)->Arg(1)->Arg(4)->Arg(7)->Unit(benchmark::kMillisecond);
