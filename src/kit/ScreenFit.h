#pragma once

#include <QSize>

class QScreen;
class QWidget;

// Keeps a top-level window whole on the available area of the screen it is on: no larger
// than that area (its minimum size shrinks to it where the design's is larger) and nowhere
// partly off it. On a screen that holds the design nothing changes.
void FitOnScreen(QWidget& window, QSize designMinimum);

// The screen of the window the user is working in (the active one), else the main screen.
const QScreen* ActiveScreen();

// Centres a top-level window on the screen of the window the user is working in (the
// active one; the main screen when there is none), whole on its available area.
void CentreOnActiveScreen(QWidget& window);
