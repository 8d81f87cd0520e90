// Load and save through the window, each beside the raw work on the same bytes.
#include "BenchPrompts.h"
#include "DataFileReader.h"
#include "DataFixture.h"
#include "windowMain.h"

#include <QAction>
#include <QFile>
#include <QSaveFile>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Reading the file and finding its lines and tabs, without building anything.
void ReadBaseline(benchmark::State& state)
{
    const QString path = DataFixture::FileWith(state.range(0));
    std::vector<char> buffer(std::size_t(1) << 20);
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        long separators = 0;
        qint64 count = 0;
        while ((count = file.read(buffer.data(), static_cast<qint64>(buffer.size()))) > 0) {
            for (const char* p = buffer.data(), *end = p + count; p < end; ++p)
                separators += (*p == '\n') + (*p == '\t');
        }
        benchmark::DoNotOptimize(separators);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The file's lines made into records, which is what the load itself adds to the reading.
void LoadRecords(benchmark::State& state)
{
    const QString path = DataFixture::FileWith(state.range(0));
    std::vector<char> buffer(std::size_t(1) << 20);
    for (auto _ : state) {
        RecordList records;
        DataFileReader reader(records, {});
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        qint64 count = 0;
        while ((count = file.read(buffer.data(), static_cast<qint64>(buffer.size()))) > 0)
            reader.Feed({buffer.data(), static_cast<std::size_t>(count)});
        reader.Finish();
        benchmark::DoNotOptimize(records.size());
        state.PauseTiming();  // freeing a million records is not part of the load
        RecordList().swap(records);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The whole load of the window: records, list rows, roll-forward and totals.
void Load(benchmark::State& state)
{
    FixedClock clock(DataFixture::Now());
    BenchPrompts prompts;
    const QString path = DataFixture::FileWith(state.range(0));
    for (auto _ : state) {
        // Making and closing the window are not part of the load.
        state.PauseTiming();
        auto window = std::make_unique<windowMain>(clock, prompts);
        state.ResumeTiming();
        window->LoadSubsFromCommandLine(path);
        benchmark::DoNotOptimize(window->Book().SubsMasterData().size());
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Writing the same bytes the same safe way the save does, with no records to format.
void WriteBaseline(benchmark::State& state)
{
    QFile source(DataFixture::FileWith(state.range(0)));
    source.open(QIODevice::ReadOnly);
    const QByteArray bytes = source.readAll();
    const QString target = DataFixture::ScratchPath(QStringLiteral("baseline.msd"));
    for (auto _ : state) {
        QSaveFile file(target);
        file.open(QIODevice::WriteOnly);
        for (qsizetype offset = 0; offset < bytes.size(); offset += 1 << 20)
            file.write(bytes.constData() + offset, std::min<qsizetype>(1 << 20, bytes.size() - offset));
        file.commit();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The window's save command, its file dialog answered with a scratch file.
void Save(benchmark::State& state)
{
    FixedClock clock(DataFixture::Now());
    BenchPrompts prompts;
    windowMain window(clock, prompts);
    window.LoadSubsFromCommandLine(DataFixture::FileWith(state.range(0)));
    prompts.file = DataFixture::ScratchPath(QStringLiteral("saved.msd"));
    prompts.messages.clear();
    for (auto _ : state) {
        window.Actions().save->trigger();
        // The command reports a failed save only as a message.
        if (!prompts.messages.isEmpty()) {
            state.SkipWithError(prompts.messages.constLast().toStdString().c_str());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(ReadBaseline)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadRecords)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(Load)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteBaseline)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(Save)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
