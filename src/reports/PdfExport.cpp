#include "PdfExport.h"

#include "DevicePipeline.h"
#include "SReport.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTemporaryFile>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <stdexcept>

namespace {

const char* const Title = "Ra Divizevivaved PDF Report";
const char* const Author = "Ra Divizevivaved";
const QSizeF PageSizeInPoints(758, 578);

[[noreturn]] void Fail(const QString& reason)
{
    throw std::runtime_error(reason.toStdString());
}

void Render(QFileDevice& file, Dataset& data, QDate today)
{
    {
        QPdfWriter writer(&file);
        writer.setTitle(QString::fromUtf8(Title));
        const QPageSize pageSize(PageSizeInPoints, QPageSize::Point, QString(), QPageSize::ExactMatch);
        writer.setPageLayout(QPageLayout(pageSize, QPageLayout::Portrait, QMarginsF()));
        if (!SReport().Run(data, writer, today))
            Fail(QStringLiteral("the report could not be drawn"));
    }
    // The PDF writer does not report failed writes; the file does.
    if (!file.flush() || file.error() != QFileDevice::NoError)
        Fail(file.errorString());
    file.close();
}

// The PDF writer cannot set the author, so the document is written again with it.
void CopyWithAuthor(const QString& renderedPath, QSaveFile& out)
{
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    // A damaged file must fail here rather than be quietly mended.
    pdf.setAttemptRecovery(false);
    pdf.processFile(QFile::encodeName(renderedPath).constData());
    // The writer always makes the information dictionary, for the title.
    pdf.getTrailer().getKey("/Info").replaceKey("/Author", QPDFObjectHandle::newUnicodeString(Author));

    DevicePipeline pipeline(out);
    QPDFWriter writer(pdf);
    writer.setOutputPipeline(&pipeline);
    writer.write();
}

void WriteBeside(const QString& destination, Dataset& data, QDate today)
{
    const QString folder = QFileInfo(destination).absolutePath();
    QTemporaryFile rendered(folder + QStringLiteral("/.pdf-export-XXXXXX"));
    if (!rendered.open())
        Fail(QStringLiteral("cannot create a file in %1: %2")
                 .arg(QDir::toNativeSeparators(folder), rendered.errorString()));
    Render(rendered, data, today);

    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly))
        Fail(out.errorString());
    CopyWithAuthor(rendered.fileName(), out);
    if (!out.commit())
        Fail(out.errorString());
}

}  // namespace

void PdfExport::Write(const QString& destination, Dataset& data, QDate today)
{
    try {
        WriteBeside(destination, data, today);
    } catch (const std::exception& error) {
        Fail(QStringLiteral("%1: %2")
                 .arg(QDir::toNativeSeparators(destination), QString::fromUtf8(error.what())));
    }
}
