#include "ChartFile.h"

#include "SafeWrite.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QIODevice>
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
    // Encoded in memory first: Qt's PNG writer leaks a row when the file refuses a write. The
    // file then takes one write, whose failure the safe write reports with the system's reason.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !chart.grab().toImage().save(&buffer, "PNG"))
        throw std::runtime_error(tr("The image could not be written.").toStdString());
    SafeWrite::ToDevice(path, [&png](QIODevice& device) { device.write(png); });
}

}  // namespace ChartFile
