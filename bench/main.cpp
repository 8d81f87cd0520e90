// Runs the benchmarks, then prints each operation's cost as a multiple of its baseline
// and the memory a million-record file takes.
#include "BenchPrompts.h"
#include "DataFixture.h"
#include "windowMain.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            seconds[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatio(const char* what, const std::string& measured, const std::string& baseline, double goal) const
    {
        const auto a = seconds.find(measured), b = seconds.find(baseline);
        if (a == seconds.end() || b == seconds.end() || b->second <= 0)
            return;
        const double ratio = a->second / b->second;
        std::printf("%-44s %6.2f x  (goal at most %.1f)%s\n", (what + (" " + measured)).c_str(), ratio, goal,
                    ratio <= goal ? "" : "  ** over **");
    }
};

long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

void printMemory()
{
    FixedClock clock(DataFixture::Now());
    BenchPrompts prompts;
    const QString path = DataFixture::FileWith(1'000'000);
    windowMain window(clock, prompts);
    window.show();
    QApplication::processEvents();
    const long empty = residentKilobytes();
    window.LoadSubsFromCommandLine(path);
    QApplication::processEvents();
    const long loaded = residentKilobytes();
    if (empty < 0 || loaded < 0)
        return;
    const double fileMegabytes = QFileInfo(path).size() / 1e6;
    const double aboveEmpty = (loaded - empty) * 1024 / 1e6;
    std::printf("memory: a %.1f MB file of 1,000,000 records takes %.1f MB above the empty window: %.2f x the "
                "file (goal at most 2.5)\n",
                fileMegabytes, aboveEmpty, aboveEmpty / fileMegabytes);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    printMemory();  // first, before the benchmarks leave freed memory behind
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nEach operation as a multiple of its baseline in this run:\n");
    for (const char* size : {"10000", "100000", "1000000"}) {
        const std::string n = size;
        reporter.PrintRatio("load vs read", "LoadRecords/" + n, "ReadBaseline/" + n, 3.0);
        reporter.PrintRatio("save vs write", "Save/" + n, "WriteBaseline/" + n, 2.0);
    }
    reporter.PrintRatio("roll-forward and totals vs load", "RollForwardAndTotals/1000000", "Load/1000000", 1.0);
    benchmark::Shutdown();
    return 0;
}
