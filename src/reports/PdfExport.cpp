#include "PdfExport.h"

#include "HeadTailDevice.h"
#include "PdfInfoUpdate.h"
#include "ReportSnapshot.h"
#include "SReport.h"
#include "SafeWrite.h"
#include "SnapshotDataset.h"

#include <QPageLayout>
#include <QPdfWriter>

#include <stdexcept>

namespace {

const QSizeF PageSizeInPoints(758, 578);
// Holds the writer's document information, written first, and its trailer, written last.
constexpr qsizetype KeptEnds = 4096;

[[noreturn]] void Fail(const QString& reason)
{
    throw std::runtime_error(reason.toStdString());
}

void Render(QIODevice& out, const ReportSnapshot& snapshot)
{
    SnapshotDataset rows(snapshot);
    QPdfWriter writer(&out);
    writer.setTitle(PdfExport::Author() + QStringLiteral(" PDF Report"));
    const QPageSize pageSize(PageSizeInPoints, QPageSize::Point, QString(), QPageSize::ExactMatch);
    writer.setPageLayout(QPageLayout(pageSize, QPageLayout::Portrait, QMarginsF()));
    if (!SReport().Run(rows, writer, snapshot.today))
        Fail(QStringLiteral("the report could not be drawn"));
}

}  // namespace

QString PdfExport::Author()
{
    return QStringLiteral("Ra Divizevivaved");
}

void PdfExport::Write(const QString& destination, const ReportSnapshot& snapshot)
{
    // The pages go straight into the destination's new file; the author is added after them.
    SafeWrite::ToDevice(destination, [&](QIODevice& out) {
        HeadTailDevice pdf(out, KeptEnds);
        pdf.open(QIODevice::WriteOnly);
        Render(pdf, snapshot);
        // The PDF writer does not report failed writes; the device does.
        if (!pdf.Finish())
            Fail(pdf.errorString());
        const QByteArray author = PdfInfoUpdate::WithAuthor(pdf.Head(), pdf.Tail(), pdf.Written(), Author());
        if (out.write(author) != author.size())
            Fail(out.errorString());
    });
}
