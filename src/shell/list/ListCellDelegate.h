#pragma once

#include <QStyledItemDelegate>

class QTableView;

// Draws the list's cells: every other row, from the first, on a pale green stripe, then
// selection and text as usual. The stripe is fixed whatever the theme, so its text is too;
// a selected row shows the palette's highlight and highlighted text over it. A cell too
// narrow for its text gives it whole in its tooltip.
class ListCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Room kept above and below a row's text, so no descender touches the grid.
    static constexpr int TextMargin = 2;

    static QColor StripeColor() { return {244, 254, 244}; }
    static QColor StripeTextColor() { return Qt::black; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // The height that holds any of the view's rows: a line of its font, plain or in the bold of an
    // overdue row, or a due mark, within the margins, and the grid line below.
    static int RowHeight(const QTableView* view);

    // The cell's tooltip: its whole text when the cell cuts it, then the model's own tooltip.
    QString ToolTip(const QStyleOptionViewItem& option, const QModelIndex& index, const QWidget* view) const;
};
