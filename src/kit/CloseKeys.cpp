/*
 * Gives the window one shortcut per key, each owned by the window and calling close().
 */
#include "CloseKeys.h"

#include <QShortcut>
#include <QWidget>

void CloseWithKeys(QWidget* window, const QList<QKeySequence>& keys)
{
    for (const QKeySequence& key : keys) {
        auto* shortcut = new QShortcut(key, window);
        QObject::connect(shortcut, &QShortcut::activated, window, &QWidget::close);
    }
}
