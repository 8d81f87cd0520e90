// Each change of one record on a long list, as the undo stack carries it out and as the
// window's commands make it, beside the whole load of the same list.
#include "BenchPrompts.h"
#include "DataFixture.h"
#include "RecordCommands.h"
#include "SubscriptionBook.h"
#include "windowMain.h"

#include <QAction>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace {

// A book loaded from the fixture file, with the undo stack the window keeps beside it.
struct LoadedBook {
    explicit LoadedBook(long rows) { book.Load(DataFixture::FileWith(rows)); }

    // The record in the middle of the list.
    RecordPtr Middle() const { return book.SubsMasterData()[book.SubsMasterData().size() / 2]; }

    FixedClock clock{DataFixture::Now()};
    BenchPrompts prompts;
    SubscriptionBook book{clock};
    RecordCommands commands{book, prompts};
};

// Times `change` alone, once per iteration; `prepare` and `restore`, untimed, set the book up
// for it and put it back, so that every iteration changes the same list.
void timeEdit(benchmark::State& state, const std::function<void(LoadedBook&)>& prepare,
              const std::function<void(LoadedBook&)>& change, const std::function<void(LoadedBook&)>& restore)
{
    LoadedBook loaded(state.range(0));
    for (auto _ : state) {
        prepare(loaded);
        const auto start = std::chrono::steady_clock::now();
        change(loaded);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        restore(loaded);
    }
    if (!loaded.prompts.messages.isEmpty())
        state.SkipWithError(loaded.prompts.messages.constLast().toStdString().c_str());
}

void nothing(LoadedBook&) {}

void undo(LoadedBook& loaded)
{
    loaded.commands.Undo();
}

void EditAdd(benchmark::State& state)
{
    const SubscriptionRecord added{"Added", "Streaming", "Browser", "Credit Card", "$9.99",
                                   "Monthly", "01/05/2024", "02/05/2024", "No"};
    timeEdit(state, nothing, [&added](LoadedBook& loaded) { loaded.commands.Add(added); }, undo);
}

void EditEdit(benchmark::State& state)
{
    timeEdit(
        state, nothing,
        [](LoadedBook& loaded) {
            const RecordPtr record = loaded.Middle();
            SubscriptionRecord value = *record;
            value.setField(4, "$12.34");
            loaded.commands.Edit(record, value);
        },
        undo);
}

void EditDelete(benchmark::State& state)
{
    timeEdit(state, nothing, [](LoadedBook& loaded) { loaded.commands.Remove(loaded.Middle()); }, undo);
}

void EditMarkPaid(benchmark::State& state)
{
    timeEdit(state, nothing, [](LoadedBook& loaded) { loaded.commands.MarkPaid(loaded.Middle()); }, undo);
}

// Undo and Redo of a deletion, which puts the record back at its place in the list.
void EditUndo(benchmark::State& state)
{
    timeEdit(state, [](LoadedBook& loaded) { loaded.commands.Remove(loaded.Middle()); }, undo, nothing);
}

void EditRedo(benchmark::State& state)
{
    timeEdit(
        state,
        [](LoadedBook& loaded) {
            loaded.commands.Remove(loaded.Middle());
            loaded.commands.Undo();
        },
        [](LoadedBook& loaded) { loaded.commands.Redo(); }, undo);
}

// The same changes from the window's commands on the selected row, with the list, the view and
// the totals following them as the user sees them.
void timeWindowEdit(benchmark::State& state, QAction* MainActions::*prepare, QAction* MainActions::*change,
                    QAction* MainActions::*restore)
{
    FixedClock clock(DataFixture::Now());
    BenchPrompts prompts;
    windowMain window(clock, prompts);
    window.LoadSubsFromCommandLine(DataFixture::FileWith(state.range(0)));
    const MainActions& actions = window.Actions();
    for (auto _ : state) {
        const RecordList& records = window.Book().SubsMasterData();
        window.listBox_subs->SelectRecord(records[records.size() / 2]);
        if (prepare)
            (actions.*prepare)->trigger();
        const auto start = std::chrono::steady_clock::now();
        (actions.*change)->trigger();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (restore)
            (actions.*restore)->trigger();
    }
    if (!prompts.messages.isEmpty())
        state.SkipWithError(prompts.messages.constLast().toStdString().c_str());
}

void WindowDelete(benchmark::State& state)
{
    timeWindowEdit(state, nullptr, &MainActions::remove, &MainActions::undo);
}

void WindowMarkPaid(benchmark::State& state)
{
    timeWindowEdit(state, nullptr, &MainActions::markPaid, &MainActions::undo);
}

void WindowUndo(benchmark::State& state)
{
    timeWindowEdit(state, &MainActions::remove, &MainActions::undo, nullptr);
}

}  // namespace

BENCHMARK(EditAdd)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(EditEdit)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(EditDelete)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(EditMarkPaid)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(EditUndo)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(EditRedo)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(WindowDelete)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(WindowMarkPaid)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(WindowUndo)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->UseManualTime()->Unit(benchmark::kMillisecond);
