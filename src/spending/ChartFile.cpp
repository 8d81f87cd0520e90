#include "ChartFile.h"

#include "SafeWrite.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <QWidget>

#include <stdexcept>

namespace ChartFile {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("ChartFile", text);
}

void writeSvg(QIODevice& device, QWidget& chart)
{
    QSvgGenerator picture;
    picture.setOutputDevice(&device);
    picture.setSize(chart.size());
    picture.setViewBox(chart.rect());
    picture.setTitle(chart.accessibleName());
    QPainter painter;
    if (!painter.begin(&picture))
        throw std::runtime_error(tr("The picture could not be drawn.").toStdString());
    chart.render(&painter);
    painter.end();
}

}  // namespace

void Write(const QString& path, QWidget& chart)
{
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        SafeWrite::ToDevice(path, [&chart](QIODevice& device) { writeSvg(device, chart); });
        return;
    }
    const QImage image = chart.grab().toImage();
    SafeWrite::ToDevice(path, [&image](QIODevice& device) {
        if (!image.save(&device, "PNG"))
            throw std::runtime_error(tr("The image could not be written.").toStdString());
    });
}

}  // namespace ChartFile
