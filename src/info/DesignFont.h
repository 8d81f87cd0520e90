#pragma once

#include <QFont>

// The application font at a size of the window designs, in pixels.
QFont DesignFont(int size, bool bold = false);
