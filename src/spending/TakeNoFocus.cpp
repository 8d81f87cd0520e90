/*
 * Reaches descendants at any depth, but only those existing when called.
 */
#include "TakeNoFocus.h"

#include <QWidget>

void TakeNoFocus(QWidget& widget)
{
    widget.setFocusPolicy(Qt::NoFocus);
    for (QWidget* inside : widget.findChildren<QWidget*>())
        inside->setFocusPolicy(Qt::NoFocus);
}
