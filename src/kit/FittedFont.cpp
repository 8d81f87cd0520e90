#include "FittedFont.h"

#include <QFontMetrics>

QFont FittedFont(QFont font, const QString& text, int width)
{
    constexpr int SmallestPixelSize = 8;
    int size = font.pixelSize() > 0 ? font.pixelSize() : QFontMetrics(font).height();
    while (size > SmallestPixelSize && QFontMetrics(font).horizontalAdvance(text) > width) {
        --size;
        font.setPixelSize(size);
    }
    return font;
}
