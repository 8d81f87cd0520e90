#include "ListCellDelegate.h"

#include "PlainTextToolTip.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QTableView>
#include <QToolTip>

#include <algorithm>

void ListCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (index.row() % 2 != 0) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    painter->fillRect(option.rect, StripeColor());
    // A dark theme's text colour would vanish on the light stripe.
    QStyleOptionViewItem striped(option);
    striped.palette.setColor(QPalette::Text, StripeTextColor());
    QStyledItemDelegate::paint(painter, striped, index);
}

int ListCellDelegate::RowHeight(const QTableView* view)
{
    // A marked first cell in bold is the tallest cell the model gives; the style may want more
    // room for it than the line and the mark within the margins.
    QStyleOptionViewItem cell;
    cell.initFrom(view);
    cell.font.setBold(true);
    cell.fontMetrics = QFontMetrics(cell.font);
    cell.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
    cell.text = QStringLiteral("Ag");  // a capital and a descender
    const QStyle* style = view->style();
    const int icon = style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
    cell.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(icon, icon);
    const int styled = style->sizeFromContents(QStyle::CT_ItemViewItem, &cell, QSize(), view).height();
    const int line = std::max(view->fontMetrics().lineSpacing(), cell.fontMetrics.lineSpacing());
    const int bare = std::max(line, cell.decorationSize.height()) + 2 * TextMargin;
    return std::max(styled, bare) + (view->showGrid() ? 1 : 0);
}

QString ListCellDelegate::ToolTip(const QStyleOptionViewItem& option, const QModelIndex& index,
                                  const QWidget* view) const
{
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    const QString own = index.data(Qt::ToolTipRole).toString();
    const QStyle* style = view ? view->style() : QApplication::style();
    // The text's room as the style lays the cell out, less the margins it draws text within.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const int room = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, view).width() - 2 * margin;
    if (cell.text.isEmpty() || cell.fontMetrics.horizontalAdvance(cell.text) <= room)
        return own;
    return own.isEmpty() ? cell.text : cell.text + QLatin1Char('\n') + own;
}

bool ListCellDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                 const QModelIndex& index)
{
    // A cell that shows its text whole keeps the usual tooltip, or the list's own.
    const QString tip = event && event->type() == QEvent::ToolTip && index.isValid() ? ToolTip(option, index, view)
                                                                                     : QString();
    if (tip.isEmpty() || tip == index.data(Qt::ToolTipRole).toString())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QToolTip::showText(event->globalPos(), PlainTextToolTip(tip), view->viewport(), option.rect);
    return true;
}
