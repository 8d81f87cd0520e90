#pragma once

class QWidget;

// Places a top-level window in the middle of the main screen.
void CentreOnMainScreen(QWidget& window);
