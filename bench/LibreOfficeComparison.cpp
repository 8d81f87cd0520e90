#include "LibreOfficeComparison.h"

#include "CsvWriter.h"
#include "DataFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdio>

namespace {

// Seconds for soffice to convert `csv` into `format` in `outputFolder`; negative on failure.
double ConversionSeconds(const QString& soffice, const QString& profile, const QString& csv, const QString& format,
                         const QString& outputFolder)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer timer;
    timer.start();
    // A profile of its own, so a running LibreOffice of the user's is neither used nor disturbed.
    process.start(soffice, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile).toString(),
                            QStringLiteral("--headless"), QStringLiteral("--norestore"),
                            QStringLiteral("--convert-to"), format, QStringLiteral("--outdir"), outputFolder, csv});
    if (!process.waitForFinished(600'000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return -1;
    return timer.nsecsElapsed() / 1e9;
}

void PrintOne(const char* what, const std::map<std::string, double>& seconds, const std::string& ours, long rows,
              double theirs)
{
    const auto measured = seconds.find(ours);
    if (theirs < 0) {
        std::printf("%-44s LibreOffice's conversion failed\n", what);
        return;
    }
    if (measured == seconds.end() || measured->second <= 0)
        return;
    std::printf("%-44s %6.1f x  (LibreOffice %.2f s for %ld rows, this program %.3f s)\n", what,
                theirs / measured->second, theirs, rows, measured->second);
}

}  // namespace

namespace LibreOfficeComparison {

void Print(const std::map<std::string, double>& seconds)
{
    // Nothing to compare with when a filter left both exports out of the run.
    if (!seconds.contains("ExportPdf/10000") && !seconds.contains("ExportExcel/100000"))
        return;
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        std::printf("LibreOffice comparison skipped: soffice is not installed\n");
        return;
    }
    QTemporaryDir folder;
    const QString profile = folder.filePath(QStringLiteral("profile"));
    const auto csvWith = [&](long rows) {
        const QString path = folder.filePath(QStringLiteral("subs-%1.csv").arg(rows));
        CsvWriter::WriteFile(path, DataFixture::RecordsWith(rows));
        return path;
    };
    // The first start makes the profile, which is no part of a conversion.
    ConversionSeconds(soffice, profile, csvWith(1), QStringLiteral("pdf"), folder.path());

    std::printf("\nThis program's speed as a multiple of LibreOffice's (headless, from a CSV of the same rows, "
                "its start included):\n");
    PrintOne("PDF export, 10,000 rows", seconds, "ExportPdf/10000", 10'000,
             ConversionSeconds(soffice, profile, csvWith(10'000), QStringLiteral("pdf"), folder.path()));
    PrintOne("Excel export, 100,000 rows", seconds, "ExportExcel/100000", 100'000,
             ConversionSeconds(soffice, profile, csvWith(100'000), QStringLiteral("xlsx"), folder.path()));
}

}  // namespace LibreOfficeComparison
