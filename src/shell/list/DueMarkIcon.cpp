/*
 * Paints the marks as vector shapes and packs each into an icon. For picks a drawing function by
 * kind, and drawn runs it at scales 1 and 2. Each drawing function starts from canvas and works in
 * the same 16-unit square, whatever the scale.
 */
#include "DueMarkIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr int Size = 16;

// At scale 2 the pixmap has 32 by 32 pixels, but its device pixel ratio lets painters keep using
// coordinates from 0 to 16. The fill is needed because a new pixmap's contents are undefined.
QPixmap canvas(qreal scale)
{
    QPixmap pixmap(QSize(Size, Size) * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QPixmap dueSoon(qreal scale)
{
    QPixmap pixmap = canvas(scale);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 40, 0), 1.2));
    painter.setBrush(QColor(255, 184, 28));
    // The outline straddles the edge: 1.5 less half the 1.2 pen is 0.9, so the rim stays inside
    // the canvas.
    painter.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    painter.setPen(QPen(QColor(40, 25, 0), 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(8, 8), QPointF(8, 4.2));
    painter.drawLine(QPointF(8, 8), QPointF(11, 9.5));
    return pixmap;
}

QPixmap overdue(qreal scale)
{
    QPixmap pixmap = canvas(scale);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath triangle;
    triangle.moveTo(8, 1.2);
    triangle.lineTo(15, 14.5);
    triangle.lineTo(1, 14.5);
    triangle.closeSubpath();
    // The round join keeps the tip inside the canvas: it reaches 0.6 above the apex at 1.2, where
    // a mitred one would reach about 1.29 and be cut.
    painter.setPen(QPen(QColor(70, 0, 0), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(210, 30, 30));
    painter.drawPath(triangle);
    painter.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(8, 5.6), QPointF(8, 9.6));
    // The round cap turns the point into a dot 1.8 across, from 11.3 to 13.1. The stroke above
    // ends at 10.5 with its cap, which leaves a gap of 0.8.
    painter.drawPoint(QPointF(8, 12.2));
    return pixmap;
}

QPixmap cancelBy(qreal scale)
{
    QPixmap pixmap = canvas(scale);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 40, 0), 1.2));
    painter.setBrush(QColor(255, 184, 28));
    painter.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2.5, 2.5);
    painter.setPen(QPen(QColor(40, 25, 0), 1.8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(5, 5), QPointF(11, 11));
    painter.drawLine(QPointF(11, 5), QPointF(5, 11));
    return pixmap;
}

QPixmap ended(qreal scale)
{
    QPixmap pixmap = canvas(scale);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(30, 30, 30), 1.2));
    painter.setBrush(QColor(135, 135, 135));
    painter.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    // Without this the dark rim pen would also outline the white square.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(5.5, 5.5, 5, 5));
    return pixmap;
}

QIcon drawn(QPixmap (*draw)(qreal))
{
    QIcon icon;
    icon.addPixmap(draw(1));
    icon.addPixmap(draw(2));
    return icon;
}

}  // namespace

QIcon DueMarkIcon::For(DueMark::Kind kind)
{
    switch (kind) {
    case DueMark::Kind::DueSoon:
        return drawn(dueSoon);
    case DueMark::Kind::CancelBy:
        return drawn(cancelBy);
    case DueMark::Kind::Overdue:
        return drawn(overdue);
    case DueMark::Kind::Ended:
        return drawn(ended);
    case DueMark::Kind::None:
        break;
    }
    return {};
}
