#include "MenuBarChevronStyle.h"

#include "DeferredIconEngine.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>

namespace {

// Two chevrons pointing the way the menus run on, in the text colour of the bar.
QPixmap chevrons(QColor colour, bool pointLeft, qreal scale)
{
    constexpr int Size = 16;
    QPixmap pixmap(QSize(Size, Size) * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    if (pointLeft) {
        painter.translate(Size, 0);
        painter.scale(-1, 1);
    }
    painter.setPen(QPen(colour, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const qreal left : {4.0, 8.5}) {
        QPainterPath chevron;
        chevron.moveTo(left, 4.5);
        chevron.lineTo(left + 3.5, 8);
        chevron.lineTo(left, 11.5);
        painter.drawPath(chevron);
    }
    return pixmap;
}

}  // namespace

MenuBarChevronStyle::MenuBarChevronStyle(const QString& baseStyleName) : QProxyStyle(baseStyleName) {}

QIcon MenuBarChevronStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                        const QWidget* widget) const
{
    if (standardIcon != SP_ToolBarHorizontalExtensionButton)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    const QColor colour = (widget ? widget->palette() : QGuiApplication::palette()).color(QPalette::ButtonText);
    const bool pointLeft = (widget ? widget->layoutDirection() : QGuiApplication::layoutDirection()) == Qt::RightToLeft;
    // Drawn only if the bar ever runs short of room, which the main window's width never lets it.
    return QIcon(new DeferredIconEngine([colour, pointLeft] {
        QIcon icon;
        for (const qreal scale : {1.0, 2.0})
            icon.addPixmap(chevrons(colour, pointLeft, scale));
        return icon;
    }));
}
