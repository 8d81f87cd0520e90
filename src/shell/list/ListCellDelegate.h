#pragma once

#include <QStyledItemDelegate>

// Draws the list's cells: every other row, from the first, on a pale green stripe, then
// selection and text as usual. The stripe is fixed whatever the theme, so its text is too;
// a selected row shows the palette's highlight and highlighted text over it. A cell too
// narrow for its text gives it whole in its tooltip.
class ListCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static QColor StripeColor() { return {244, 254, 244}; }
    static QColor StripeTextColor() { return Qt::black; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // The cell's tooltip: its whole text when the cell cuts it, then the model's own tooltip.
    QString ToolTip(const QStyleOptionViewItem& option, const QModelIndex& index, const QWidget* view) const;
};
