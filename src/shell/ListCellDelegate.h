#pragma once

#include <QStyledItemDelegate>

#include <functional>

// Lets the list's owner paint a cell's background, then draws selection and text as usual.
// Keys pressed in a cell being edited go to the owner first.
class ListCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Returns true when it drew the whole cell.
    std::function<bool(QPainter& painter, int row, int column, const QRect& rect)> PaintCellBackground;
    // Returns true when it handled the key.
    std::function<bool(int row, int column, int key, Qt::KeyboardModifiers modifiers)> CellKeyDown;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* editor, QEvent* event) override;

private:
    QModelIndex editedIndex(QObject* editor) const;
};
