/*
 * Fills the cells of even rows with the stripe colour first, so that selection and text land on
 * top.
 */
#include "ListCellDelegate.h"

#include <QPainter>

void ListCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (index.row() % 2 == 0)
        painter->fillRect(option.rect, StripeColor());
    QStyledItemDelegate::paint(painter, option, index);
}
