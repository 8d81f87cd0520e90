#include "ListCellDelegate.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPainter>

void ListCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (PaintCellBackground) {
        painter->save();
        const bool handled = PaintCellBackground(*painter, index.row(), index.column(), option.rect);
        painter->restore();
        if (handled)
            return;
    }
    QStyledItemDelegate::paint(painter, option, index);
}

QModelIndex ListCellDelegate::editedIndex(QObject* editor) const
{
    auto* view = qobject_cast<QAbstractItemView*>(parent());
    auto* widget = qobject_cast<QWidget*>(editor);
    if (!view || !widget)
        return {};
    return view->indexAt(widget->geometry().center());
}

bool ListCellDelegate::eventFilter(QObject* editor, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && CellKeyDown) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QModelIndex index = editedIndex(editor);
        if (index.isValid() && CellKeyDown(index.row(), index.column(), key->key(), key->modifiers()))
            return true;
    }
    return QStyledItemDelegate::eventFilter(editor, event);
}
