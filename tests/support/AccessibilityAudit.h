#pragma once

#include <QStringList>

class QWidget;

// What a screen reader and a keyboard user meet in a window, checked the way they meet it:
// the window's accessible tree, and Tab pressed round the window. Each fault is one line
// naming the control (its accessible name, else its object name or class) and what is wrong:
// - a control that takes the focus but has no name;
// - a control named by its own value with no label tied to it, as a pop-up on Linux is;
// - a control that takes the focus but no Tab press reaches, nor the window's first focus
//   (a text area that types the Tab is left with Ctrl+Tab).
// The window must be shown and active.
QStringList AuditAccessibility(QWidget& window);

// The accessible tree's controls, depth first: what object navigation walks through.
QList<QWidget*> AccessibleControls(QWidget& window);
