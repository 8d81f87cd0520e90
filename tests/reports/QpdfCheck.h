#pragma once

#include <QProcess>
#include <QString>

// qpdf, an independent reader, on a written PDF.
namespace QpdfCheck {

// What qpdf finds wrong with the file's structure; empty when nothing.
inline QString StructureFaults(const QString& pdf)
{
    QProcess qpdf;
    qpdf.setProcessChannelMode(QProcess::MergedChannels);
    qpdf.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
    if (!qpdf.waitForFinished(-1))
        return QStringLiteral("qpdf did not run: ") + qpdf.errorString();
    const QString output = QString::fromUtf8(qpdf.readAll());
    return qpdf.exitStatus() == QProcess::NormalExit && qpdf.exitCode() == 0 ? QString() : output;
}

}  // namespace QpdfCheck
