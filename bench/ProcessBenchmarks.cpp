// Whole processes, each run to its end: the program's start with no file and with a
// million-record file, beside a minimal Qt window's start and mawk splitting the same file.
#include "DataFixture.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

namespace {

QString besideThisProgram(const QString& name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

// The programs keep their settings in a folder of the benchmarks' own, never the user's.
QProcessEnvironment scratchSettings()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), DataFixture::ScratchPath(QStringLiteral("settings")));
    return environment;
}

void runToEnd(benchmark::State& state, const QString& program, const QStringList& arguments)
{
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(scratchSettings());
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(program, arguments);
        if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            state.SkipWithError(("could not run " + program.toStdString()).c_str());
            break;
        }
    }
}

void StartMinimalWindow(benchmark::State& state)
{
    runToEnd(state, besideThisProgram(QStringLiteral("vantrell_bench_minimal_window")), {});
}

void StartEmpty(benchmark::State& state)
{
    runToEnd(state, besideThisProgram(QStringLiteral("vantrell_bench_show_list")), {});
}

void StartAndLoad(benchmark::State& state)
{
    const QString path = DataFixture::FileWith(state.range(0));
    runToEnd(state, besideThisProgram(QStringLiteral("vantrell_bench_show_list")), {path});
}

// Reading and splitting the file at its tabs, as fast as a common tool does it.
void MawkSplit(benchmark::State& state)
{
    const QString mawk = QStandardPaths::findExecutable(QStringLiteral("mawk"));
    if (mawk.isEmpty()) {
        state.SkipWithError("mawk is not installed, so the load has no baseline");
        return;
    }
    const QString path = DataFixture::FileWith(state.range(0));
    runToEnd(state, mawk, {QStringLiteral("-F\\t"), QStringLiteral("{n+=NF} END{print n}"), path});
}

}  // namespace

BENCHMARK(StartMinimalWindow)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(StartEmpty)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(StartAndLoad)->Arg(1'000'000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(MawkSplit)->Arg(1'000'000)->Iterations(3)->Unit(benchmark::kMillisecond);
