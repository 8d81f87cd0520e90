#pragma once

#include <QKeySequence>
#include <QList>

class QWidget;

// Lets these keys close a window that has no dialog buttons of its own (Escape, say).
void CloseWithKeys(QWidget* window, const QList<QKeySequence>& keys);
