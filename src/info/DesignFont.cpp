#include "DesignFont.h"

#include <QApplication>

QFont DesignFont(int size, bool bold)
{
    QFont font = QApplication::font();
    // The windows are laid out in pixels, so their text is sized in pixels too and keeps
    // fitting its controls whatever the screen's font resolution.
    font.setPixelSize(size);
    font.setBold(bold);
    return font;
}
