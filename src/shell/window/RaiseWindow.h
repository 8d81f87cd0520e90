#pragma once

class QWidget;

// Brings a window to the front and gives it the keyboard, restored if it was minimized: for
// "Open" on a notification, which the user chose to see the window.
void RaiseWindow(QWidget& window);
