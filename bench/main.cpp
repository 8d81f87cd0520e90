// Runs the benchmarks, then prints each operation's cost as a multiple of its baseline
// and the memory a million-record file takes. With --export-limits it runs instead the two
// largest exports once each, with their time and peak memory.
#include "BenchPrompts.h"
#include "DataFixture.h"
#include "ExcelExport.h"
#include "LibreOfficeComparison.h"
#include "PdfExport.h"
#include "windowMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <map>

namespace {

// Keeps each benchmark's time and speed by its full name while the usual table is printed, so that
// main() can compare them once all have run. Names must match exactly, suffixes such as
// "/iterations:10" included: a name that is not found prints no line and gives no error.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Real time per iteration, whatever unit the benchmark reports in. A later run of the same
    // name replaces the earlier one.
    std::map<std::string, double> seconds;
    // Filled only for benchmarks that set the items they processed, as TimeExport does.
    std::map<std::string, double> rowsPerSecond;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // The adjusted time is in the run's own unit and the multiplier is that unit's count
            // per second: 250 ms / 1000 gives 0.25 s.
            seconds[run.benchmark_name()] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (const auto items = run.counters.find("items_per_second"); items != run.counters.end())
                rowsPerSecond[run.benchmark_name()] = items->second;
        }
        // The base class prints the table; without this call the runs would be recorded but not
        // shown.
        ConsoleReporter::ReportRuns(runs);
    }

    // Here more is better and the goal is a lowest speed. 30,000 rows/s beside a baseline of
    // 60,000 and a goal of 15,000 prints 0.50 x the baseline and 2.00 x the goal, with no mark.
    void PrintRowsPerSecond(const char* what, const std::string& measured, const std::string& baseline, double goal) const
    {
        const auto a = rowsPerSecond.find(measured), b = rowsPerSecond.find(baseline);
        if (a == rowsPerSecond.end() || b == rowsPerSecond.end() || b->second <= 0)
            return;
        // The joined label is a temporary that lives until printf returns, so its c_str() stays
        // valid for the call.
        std::printf("%-44s %6.0f rows/s: %.2f x %s's %.0f, %.2f x the goal of %.0f%s\n", (what + (" " + measured)).c_str(),
                    a->second, a->second / b->second, baseline.c_str(), b->second, a->second / goal, goal,
                    a->second >= goal ? "" : "  ** under **");
    }

    // Seconds per iteration; 0 when the benchmark did not run.
    double Of(const std::string& name) const
    {
        // Looking up with find adds no empty entry for a benchmark that did not run, as operator[]
        // would.
        const auto found = seconds.find(name);
        return found == seconds.end() ? 0 : found->second;
    }

    // A name that did not run becomes 0 here, which the overload below takes as nothing to print.
    void PrintRatio(const char* what, const std::string& measured, const std::string& baseline, double goal) const
    {
        PrintRatio((what + (" " + measured)).c_str(), Of(measured), Of(baseline), goal);
    }

    // Takes times already worked out, for figures main() gets by subtraction. 3 s over 1.5 s
    // prints 2.00 x; a ratio equal to the goal still meets it.
    static void PrintRatio(const char* what, double measured, double baseline, double goal)
    {
        // Besides benchmarks that did not run, this drops a difference of two times that came out
        // negative.
        if (measured <= 0 || baseline <= 0)
            return;
        const double ratio = measured / baseline;
        std::printf("%-44s %6.2f x  (goal at most %.1f)%s\n", what, ratio, goal, ratio <= goal ? "" : "  ** over **");
    }

    // The time of `measured` as a percentage of the time of `baseline`; no goal when it is 0.
    void PrintShare(const char* what, const std::string& measured, const std::string& baseline, double goal) const
    {
        const double a = Of(measured), b = Of(baseline);
        if (a <= 0 || b <= 0)
            return;
        // 0.002 s beside a load of 0.4 s is 0.50 %.
        const double share = 100 * a / b;
        if (goal <= 0)
            std::printf("%-44s %6.2f %% of %s\n", (what + (" " + measured)).c_str(), share, baseline.c_str());
        else
            std::printf("%-44s %6.2f %% of %s  (goal at most %.0f %%)%s\n", (what + (" " + measured)).c_str(), share,
                        baseline.c_str(), goal, share <= goal ? "" : "  ** over **");
    }

    // The speed of `measured` as a share of the speed of `baseline`, which does the same work.
    void PrintSpeed(const char* what, const std::string& measured, const std::string& baseline, double goal) const
    {
        const auto a = seconds.find(measured), b = seconds.find(baseline);
        if (a == seconds.end() || b == seconds.end() || a->second <= 0)
            return;
        // Speed is the inverse of time, so the baseline's time goes on top: 0.85 s over a measured
        // 1 s is 0.85 x, just enough for a goal of 0.85.
        const double share = b->second / a->second;
        std::printf("%-44s %6.2f x  (goal at least %.2f)%s\n", (what + (" " + measured)).c_str(), share, goal,
                    share >= goal ? "" : "  ** under **");
    }
};

// A memory figure of this process from /proc/self/status ("VmRSS:", "VmHWM:"); -1 when unknown.
long statusKilobytes(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // A line reads like "VmRSS:   123456 kB"; with the field cut off and the blanks trimmed, the
    // first word is the number.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').first().toLong();
    return -1;
}

// Starts the peak (VmHWM) again from what is resident now, so that it measures what follows.
bool restartPeakMemory()
{
    // When this file cannot be opened, measureExport says that its peak is that of the whole run.
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

double megabytes(long kilobytes)
{
    // The kernel's kB are 1024 bytes, while file sizes are divided by 1e6; converting to the same
    // unit keeps the two comparable. 1,000,000 kB becomes 1024 MB.
    return kilobytes * 1024 / 1e6;
}

using Export = std::function<void(const ReportSnapshot& snapshot, const QString& destination)>;

// One export of a window holding `rows` records: its time, and its peak memory beside what
// the loaded window and the snapshot of its list held before it.
void measureExport(const char* what, long rows, const QString& destination, const Export& write)
{
    // The clock and prompts are declared before the window, so they are destroyed after it.
    FixedClock clock(DataFixture::Now());
    BenchPrompts prompts;
    windowMain window(clock, prompts);
    window.LoadSubsFromCommandLine(DataFixture::FileWith(rows));
    const ReportSnapshot snapshot = DataFixture::SnapshotOf(window);
    // Comes after the load and the snapshot, whose own peak could otherwise hide the export's.
    const bool peakRestarted = restartPeakMemory();
    const long before = statusKilobytes("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    try {
        write(snapshot, destination);
    } catch (const std::exception& failure) {
        // A failed export ends only its own measurement, so the next one still runs.
        std::printf("%s of %ld rows failed: %s\n", what, rows, failure.what());
        return;
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    // The high-water mark still counts memory the export has already freed, which the resident
    // size would miss.
    const long peak = statusKilobytes("VmHWM:");
    if (before < 0 || peak < 0) {
        std::printf("%s of %ld rows: %.1f s (memory unknown)\n", what, rows, seconds);
        return;
    }
    // A peak of 900 MB after 600 MB before the export shows as 300 MB above it.
    std::printf("%s of %ld rows: %.1f s, a %.1f MB file; peak %.1f MB, %.1f MB above the %.1f MB before it%s\n",
                what, rows, seconds, QFileInfo(destination).size() / 1e6, megabytes(peak), megabytes(peak - before),
                megabytes(before), peakRestarted ? "" : " (peak of the whole run: it could not be restarted)");
}

void printExportLimits()
{
    // Each call builds and drops its own window. What the first leaves resident is part of the
    // second's "before" figure, not of its increase.
    measureExport("PDF export", 100'000, DataFixture::ScratchPath(QStringLiteral("limit.pdf")),
                  [](const ReportSnapshot& snapshot, const QString& destination) {
                      PdfExport::Write(destination, snapshot);
                  });
    measureExport("Excel export", 1'000'000, DataFixture::ScratchPath(QStringLiteral("limit.xlsx")),
                  [](const ReportSnapshot& snapshot, const QString& destination) {
                      ExcelExport::Write(destination, snapshot);
                  });
}

bool hasFlag(int argc, char** argv, const char* flag)
{
    // Starts at 1 to pass over the program's name; the flag must match whole.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], flag) == 0)
            return true;
    return false;
}

// Compares the same shown window before and after the load, so that what Qt and the window
// themselves take cancels out.
void printMemory()
{
    FixedClock clock(DataFixture::Now());
    BenchPrompts prompts;
    // Fetched before the first reading, so what providing the file leaves resident is not charged
    // to the load.
    const QString path = DataFixture::FileWith(1'000'000);
    windowMain window(clock, prompts);
    window.show();
    // Lets the pending show and paint events run first; their memory would otherwise be counted as
    // the load's.
    QApplication::processEvents();
    const long empty = statusKilobytes("VmRSS:");
    window.LoadSubsFromCommandLine(path);
    QApplication::processEvents();
    const long loaded = statusKilobytes("VmRSS:");
    if (empty < 0 || loaded < 0)
        return;
    const double fileMegabytes = QFileInfo(path).size() / 1e6;
    const double aboveEmpty = megabytes(loaded - empty);
    // 90 MB above the empty window for a 60 MB file prints 1.50 x.
    std::printf("memory: a %.1f MB file of 1,000,000 records takes %.1f MB above the empty window: %.2f x the "
                "file (goal at most 2.0)\n",
                fileMegabytes, aboveEmpty, aboveEmpty / fileMegabytes);
}

}  // namespace

int main(int argc, char** argv)
{
    // Must be set before QApplication is made, which picks the platform plugin then. Programs
    // started with a copy of this environment run without a display too.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (hasFlag(argc, argv, "--export-limits")) {
        printExportLimits();
        return 0;
    }
    // Takes the library's own flags out of argv. With a filter among them, comparisons whose
    // benchmarks did not run are left out below.
    benchmark::Initialize(&argc, argv);
    printMemory();  // first, before the benchmarks leave freed memory behind
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nEach operation as a multiple of its baseline in this run:\n");
    // The sizes are text because they complete the benchmark names, as in "Save/10000".
    for (const char* size : {"10000", "100000", "1000000"}) {
        const std::string n = size;
        reporter.PrintRatio("load vs read", "LoadRecords/" + n, "ReadBaseline/" + n, 3.0);
        reporter.PrintRatio("save vs write", "Save/" + n, "WriteBaseline/" + n, 2.0);
        reporter.PrintRowsPerSecond("PDF export", "ExportPdf/" + n, "PdfBaseline/" + n, 15'000);
        reporter.PrintRowsPerSecond("printed report", "PrintReport/" + n, "PdfBaseline/" + n, 15'000);
        reporter.PrintRatio("find, accented vs plain rows", "FindInRows/" + n, "FindInPlainRows/" + n, 2.0);
    }
    reporter.PrintRatio("roll-forward and totals vs load", "RollForwardAndTotals/1000000", "Load/1000000", 1.0);
    // Each change of one record as a share of the whole load of the same list.
    for (const char* edit : {"EditAdd", "EditEdit", "EditDelete", "EditMarkPaid", "EditUndo", "EditRedo",
                             "WindowDelete", "WindowMarkPaid", "WindowUndo"})
        for (const char* size : {"10000", "100000", "1000000"})
            reporter.PrintShare("edit vs load", std::string(edit) + "/" + size + "/manual_time",
                                std::string("Load/") + size, std::string(size) == "1000000" ? 2.0 : 0.0);
    // Whole processes: the load is the start with the file less the empty start.
    const double emptyStart = reporter.Of("StartEmpty/iterations:10");
    // The "/iterations:10" in these names comes from the Iterations(10) of the registration;
    // change one without the other and the line disappears.
    RatioReporter::PrintRatio("start-up vs minimal Qt window", emptyStart,
                              reporter.Of("StartMinimalWindow/iterations:10"), 1.5);
    const double withFile = reporter.Of("StartAndLoad/1000000/iterations:3");
    // 2.5 s with the file less 0.3 s for the empty start leaves 2.2 s, which beside 1.1 s for mawk
    // prints 2.00 x.
    RatioReporter::PrintRatio("load of 1,000,000 records vs mawk", withFile > 0 ? withFile - emptyStart : 0,
                              reporter.Of("MawkSplit/1000000/iterations:3"), 4.0);
    // These have a fixed limit rather than a baseline: 0.42 s prints as 420 ms and is within it.
    for (const char* sorted : {"HeaderSort/1000000", "HeaderSortBy/1", "HeaderSortBy/4", "HeaderSortBy/7"})
        if (const double sort = reporter.Of(sorted); sort > 0)
            std::printf("%-44s %6.0f ms (goal at most 500)%s\n", sorted, sort * 1000, sort <= 0.5 ? "" : "  ** over **");
    for (const char* size : {"10000", "100000"})
        reporter.PrintSpeed("Excel export vs libxlsxwriter alone", std::string("ExportExcel/") + size,
                            std::string("ExcelBaseline/") + size, 0.85);
    LibreOfficeComparison::Print(reporter.seconds);
    benchmark::Shutdown();
    return 0;
}
