/*
 * Clears only the minimized flag, so a maximized window comes back maximized.
 */
#include "RaiseWindow.h"

#include <QWidget>

void RaiseWindow(QWidget& window)
{
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}
