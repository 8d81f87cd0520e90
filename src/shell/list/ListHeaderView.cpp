/*
 * Paints the column captions itself and gives cut ones a tooltip. Painting and the tooltip both
 * build a section's style option through sectionOption and shorten its text through elided, so the
 * tooltip appears just when the drawn caption is cut. Both must keep using these two methods, or
 * the tooltip could disagree with what is on screen.
 */
#include "ListHeaderView.h"

#include "PlainTextToolTip.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

ListHeaderView::ListHeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setHighlightSections(false);
}

// Empty while no model is set.
QString ListHeaderView::caption(int logicalIndex) const
{
    return model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString() : QString();
}

QFont ListHeaderView::captionFont() const
{
    QFont bold = font();
    bold.setBold(true);
    return bold;
}

QStyleOptionHeader ListHeaderView::sectionOption(const QRect& rect, int logicalIndex) const
{
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = logicalIndex;
    option.text = caption(logicalIndex);
    option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    // Set before the text is measured, because the style takes the arrow's room from the label;
    // sorting by a column can therefore shorten its caption.
    option.sortIndicator = isSortIndicatorShown() && sortIndicatorSection() == logicalIndex
        ? (sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortUp : QStyleOptionHeader::SortDown)
        : QStyleOptionHeader::None;
    return option;
}

// Whole letters only: the room is what the style leaves beside its margins and the sort arrow.
QString ListHeaderView::elided(const QStyleOptionHeader& option) const
{
    const int room = style()->subElementRect(QStyle::SE_HeaderLabel, &option, this).width();
    // Measured in the bold font that paintSection draws with; the regular font is usually narrower
    // and would let letters be cut off.
    return QFontMetrics(captionFont()).elidedText(option.text, Qt::ElideRight, room);
}

QString ListHeaderView::ShownCaption(int logicalIndex) const
{
    // Recreates the rectangle the section has on screen, so the result follows the current width.
    const QRect rect(sectionViewportPosition(logicalIndex), 0, sectionSize(logicalIndex), height());
    return elided(sectionOption(rect, logicalIndex));
}

QString ListHeaderView::CaptionToolTip(int logicalIndex) const
{
    const QString whole = caption(logicalIndex);
    // A caption that was cut differs from the whole one, so comparing the two is enough.
    return ShownCaption(logicalIndex) == whole ? QString() : whole;
}

void ListHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!rect.isValid())
        return;
    painter->save();
    painter->setFont(captionFont());
    painter->fillRect(rect, FillColor());
    // The frame the style would draw, kept light so the fill shows.
    painter->setPen(palette().color(QPalette::Mid));
    // A QRect's right edge lies inside it: a section at 0 that is 100 wide gets its line at x =
    // 99, clear of the next section.
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());

    QStyleOptionHeader option = sectionOption(rect, logicalIndex);
    option.text = elided(option);
    // The fill is fixed, so the caption and the sort arrow are too, dark on light.
    option.palette.setColor(QPalette::ButtonText, CaptionColor());
    option.palette.setColor(QPalette::WindowText, CaptionColor());
    style()->drawControl(QStyle::CE_HeaderLabel, &option, painter, this);
    // The label control does not draw the arrow, so it is drawn separately in the area the style
    // reserves for it.
    if (option.sortIndicator != QStyleOptionHeader::None) {
        option.rect = style()->subElementRect(QStyle::SE_HeaderArrow, &option, this);
        style()->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &option, painter, this);
    }
    painter->restore();
}

bool ListHeaderView::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QHeaderView::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const int section = logicalIndexAt(help->pos());
    // The index is -1 where no section lies under the pointer, such as past the last column.
    const QString whole = section < 0 ? QString() : CaptionToolTip(section);
    if (whole.isEmpty()) {
        // Takes down a tip left from a neighbouring section. The base class is not asked, so a
        // tooltip the model gives for a header is not shown.
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), PlainTextToolTip(whole), this);
    }
    return true;
}
