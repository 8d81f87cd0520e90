/*
 * Shrinks fonts pixel by pixel until text fits, stopping at 8 pixels even when it is still too
 * wide.
 */
#include "FittedFont.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QVariant>
#include <QWidget>

#include <algorithm>

QFont FittedFont(QFont font, const QString& text, int width)
{
    constexpr int SmallestPixelSize = 8;
    // Asked of QFontInfo, since a font sized in points reports -1 as its own pixel size.
    int size = QFontInfo(font).pixelSize();
    while (size > SmallestPixelSize && QFontMetrics(font).horizontalAdvance(text) > width) {
        --size;
        font.setPixelSize(size);
    }
    return font;
}

void FitCaptionsTogether(const QList<QWidget*>& controls, int padding)
{
    if (controls.isEmpty())
        return;
    // One size for the whole group, so no caption looks smaller than its neighbours.
    QFont first = controls.constFirst()->font();
    int pixelSize = QFontInfo(first).pixelSize();
    // Each control starts from the size the earlier ones left, so the size only falls: 14, then
    // 12, then still 12 for a caption that would fit at 13.
    for (QWidget* control : controls) {
        QFont font = control->font();
        font.setPixelSize(pixelSize);
        const QString caption = control->property("text").toString();
        pixelSize = std::min(pixelSize, FittedFont(font, caption, control->width() - padding).pixelSize());
    }
    for (QWidget* control : controls) {
        QFont font = control->font();
        font.setPixelSize(pixelSize);
        control->setFont(font);
    }
}
