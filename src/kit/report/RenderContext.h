#pragma once

#include <QDate>
#include <QPointF>
#include <QRectF>

class Dataset;
class QPainter;
class TextLayouts;

// Where and for what a control is drawn: one band of one page, in device pixels.
struct RenderContext {
    QPainter& painter;
    double dotsPerInch;
    QPointF bandOrigin;
    int pageNumber;
    QDate runDate;
    const Dataset& data;
    TextLayouts& texts;  // how this run draws its texts

    // A box given in inches from the band's top left corner, in device pixels.
    QRectF ToDevice(const QRectF& inches) const;
    // A length given in points (1/72 inch), in device pixels.
    double PointsToDevice(double points) const;
};
