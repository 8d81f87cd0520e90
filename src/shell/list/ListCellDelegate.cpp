#include "ListCellDelegate.h"

#include <QPainter>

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
