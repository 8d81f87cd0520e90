#pragma once

#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QDebug>

// Reads a PDF file back the way a user's tools see it, with poppler's command-line programs.
namespace PopplerTools {

inline QByteArray Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        qWarning().noquote() << program << "failed:" << process.readAllStandardError();
    return process.readAllStandardOutput();
}

// The text of the pages (all when page is 0), laid out as on the page.
inline QString Text(const QString& pdf, int page = 0)
{
    QStringList arguments{QStringLiteral("-layout")};
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    arguments << pdf << QStringLiteral("-");
    return QString::fromUtf8(Run(QStringLiteral("pdftotext"), arguments));
}

// The lines of Text that are not blank, with their white space simplified and ligatures
// such as "ﬂ" spelt out.
inline QStringList Lines(const QString& pdf, int page = 0)
{
    QStringList lines;
    for (const QString& line : Text(pdf, page).split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            lines << line.simplified().normalized(QString::NormalizationForm_KC);
    }
    return lines;
}

// pdfinfo's entries: "Title", "Author", "Pages", "Page size"...
inline QMap<QString, QString> Info(const QString& pdf)
{
    QMap<QString, QString> info;
    const QString output = QString::fromUtf8(Run(QStringLiteral("pdfinfo"), {pdf}));
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0)
            info.insert(line.left(colon), line.mid(colon + 1).trimmed());
    }
    return info;
}

// A word on a page and its box, in points from the page's top left corner.
struct Word {
    QString text;
    QRectF box;
};

inline QList<Word> Words(const QString& pdf, int page)
{
    const QString html = QString::fromUtf8(Run(QStringLiteral("pdftotext"),
        {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
         QString::number(page), pdf, QStringLiteral("-")}));
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<Word> words;
    for (const auto& match : word.globalMatch(html)) {
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        words.append({match.captured(5), QRectF(topLeft, bottomRight)});
    }
    return words;
}

inline int PageCount(const QString& pdf)
{
    return Info(pdf).value(QStringLiteral("Pages")).toInt();
}

// One page as a picture, at dotsPerInch.
inline QImage Picture(const QString& pdf, int page, int dotsPerInch)
{
    QTemporaryDir folder;
    const QString stem = folder.filePath(QStringLiteral("page"));
    Run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                     QStringLiteral("-r"), QString::number(dotsPerInch),
                                     QStringLiteral("-f"), QString::number(page),
                                     QStringLiteral("-l"), QString::number(page), pdf, stem});
    return QImage(stem + QStringLiteral(".png"));
}

}  // namespace PopplerTools
