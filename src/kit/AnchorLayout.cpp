/*
 * Lays out widgets by a fixed design rectangle and a set of edges instead of by size hints.
 * addWidget() stores an entry for the widget, and setGeometry() passes every entry through
 * place(). Each pass starts from the design rectangle, so rounding does not build up over repeated
 * resizes.
 */
#include "AnchorLayout.h"

#include <QWidget>
#include <QWidgetItem>

AnchorLayout::AnchorLayout(QWidget* parent, QSize designSize) : QLayout(parent), designSize_(designSize)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

// Deletes the layout items; the widgets themselves belong to their parent widget. takeAt() gives
// null once the list is empty, which ends the loop.
AnchorLayout::~AnchorLayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void AnchorLayout::addWidget(QWidget* widget, QRect designGeometry, Qt::Edges anchors)
{
    addChildWidget(widget);
    entries_.append({new QWidgetItem(widget), designGeometry, anchors});
    invalidate();
}

// The item's geometry at this moment becomes its design rectangle.
void AnchorLayout::addItem(QLayoutItem* item)
{
    entries_.append({item, item->geometry(), Qt::LeftEdge | Qt::TopEdge});
}

int AnchorLayout::count() const
{
    return static_cast<int>(entries_.size());
}

QLayoutItem* AnchorLayout::itemAt(int index) const
{
    return index >= 0 && index < entries_.size() ? entries_.at(index).item : nullptr;
}

// The caller owns the item afterwards.
QLayoutItem* AnchorLayout::takeAt(int index)
{
    if (index < 0 || index >= entries_.size())
        return nullptr;
    return entries_.takeAt(index).item;
}

QSize AnchorLayout::sizeHint() const
{
    return designSize_;
}

QSize AnchorLayout::minimumSize() const
{
    return {0, 0};
}

// On each axis, both edges stretch the box, the far edge alone moves it by the whole growth, and
// no edge moves it by half. With a design width of 600 and a window of 700, a box at 505 goes to
// 605 or, with neither edge, to 555.
QRect AnchorLayout::place(QRect design, Qt::Edges anchors, QSize designSize, QSize size)
{
    const int dx = size.width() - designSize.width();
    const int dy = size.height() - designSize.height();
    QRect placed = design;
    const bool left = anchors & Qt::LeftEdge, right = anchors & Qt::RightEdge;
    const bool top = anchors & Qt::TopEdge, bottom = anchors & Qt::BottomEdge;
    if (left && right)
        placed.setWidth(design.width() + dx);
    else if (right)
        placed.moveLeft(design.left() + dx);
    else if (!left)
        placed.moveLeft(design.left() + dx / 2);
    if (top && bottom)
        placed.setHeight(design.height() + dy);
    else if (bottom)
        placed.moveTop(design.top() + dy);
    else if (!top)
        placed.moveTop(design.top() + dy / 2);
    return placed;
}

void AnchorLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    for (const Entry& entry : entries_) {
        const QRect placed = place(entry.design, entry.anchors, designSize_, rect.size()).translated(rect.topLeft());
        // Set on the widget itself: the item would bend the box to size hints and skip hidden widgets.
        if (QWidget* widget = entry.item->widget())
            widget->setGeometry(placed);
        else
            entry.item->setGeometry(placed);
    }
}
