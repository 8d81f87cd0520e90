/*
 * Draws a box with the painter's pen and brush, which stay set for the controls drawn after it.
 */
#include "RectangleControl.h"

#include "RenderContext.h"

#include <QPainter>
#include <QPen>

#include <utility>

RectangleControl::RectangleControl(QString name, QRectF box, double borderWidth)
    : ReportControl(std::move(name), box), borderWidth_(borderWidth)
{
}

void RectangleControl::Draw(const RenderContext& context) const
{
    QPainter& painter = context.painter;
    // A zero-width QPen would still draw a one-pixel line.
    if (borderWidth_ > 0) {
        QPen border(borderColor_, context.PointsToDevice(borderWidth_));
        // Keeps the corners square; a pen's default bevel join would cut them off.
        border.setJoinStyle(Qt::MiterJoin);
        painter.setPen(border);
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.setBrush(fill_);
    // The border is centred on the box's edge, so half its width lies outside.
    painter.drawRect(context.ToDevice(Box()));
}
