#include "PdfExport.h"

#include "DevicePipeline.h"
#include "ReportSnapshot.h"
#include "SReport.h"
#include "SafeWrite.h"
#include "SnapshotDataset.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTemporaryFile>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <system_error>

namespace {

const char* const Title = "Ra Divizevivaved PDF Report";
const char* const Author = "Ra Divizevivaved";
const QSizeF PageSizeInPoints(758, 578);

[[noreturn]] void Fail(const QString& reason)
{
    throw std::runtime_error(reason.toStdString());
}

// The drawing lands in the temporary folder first; its failures say so, never its name.
void Render(QFile& file, const ReportSnapshot& snapshot)
{
    SnapshotDataset rows(snapshot);
    {
        QPdfWriter writer(&file);
        writer.setTitle(QString::fromUtf8(Title));
        const QPageSize pageSize(PageSizeInPoints, QPageSize::Point, QString(), QPageSize::ExactMatch);
        writer.setPageLayout(QPageLayout(pageSize, QPageLayout::Portrait, QMarginsF()));
        if (!SReport().Run(rows, writer, snapshot.today))
            Fail(QStringLiteral("the report could not be drawn"));
    }
    // The PDF writer does not report failed writes; the file does.
    if (file.error() != QFileDevice::NoError || !file.flush())
        Fail(file.errorString() + QStringLiteral(" (in the temporary folder)"));
    file.close();
}

// The PDF writer cannot set the author, so the document is written again with it.
void CopyWithAuthor(const QString& renderedPath, QIODevice& out)
{
    // Opened here so that qpdf's messages speak of "the drawn report", not of a temporary file.
    std::FILE* rendered = std::fopen(QFile::encodeName(renderedPath).constData(), "rb");
    if (rendered == nullptr)
        Fail(QString::fromStdString(std::error_code(errno, std::generic_category()).message()));
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    // A damaged file must fail here rather than be quietly mended.
    pdf.setAttemptRecovery(false);
    pdf.processFile("the drawn report", rendered, true);
    // The writer always makes the information dictionary, for the title.
    pdf.getTrailer().getKey("/Info").replaceKey("/Author", QPDFObjectHandle::newUnicodeString(Author));

    DevicePipeline pipeline(out);
    QPDFWriter writer(pdf);
    writer.setOutputPipeline(&pipeline);
    writer.write();
}

}  // namespace

void PdfExport::Write(const QString& destination, const ReportSnapshot& snapshot)
{
    SafeWrite::ToDevice(destination, [&](QIODevice& out) {
        QTemporaryFile rendered(QDir::temp().filePath(QStringLiteral("vantrell-report-XXXXXX.pdf")));
        if (!rendered.open())
            Fail(rendered.errorString() + QStringLiteral(" (in the temporary folder)"));
        Render(rendered, snapshot);
        CopyWithAuthor(rendered.fileName(), out);
    });
}
