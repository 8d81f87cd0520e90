#include "ApplicationIcon.h"

#include "DeferredIconEngine.h"

#include <QImageReader>
#include <QPixmap>

QIcon ApplicationIcon()
{
    // Drawn sizes rather than the SVG, read by the built-in PNG reader: a reader left to
    // guess the format loads every image plug-in first, which took a third of the start.
    // They are read when first shown, as decoding them took a twentieth of the start.
    return QIcon(new DeferredIconEngine([] {
        QIcon icon;
        for (const int size : {16, 32, 48, 64, 128, 256}) {
            QImageReader reader(QStringLiteral(":/icons/%1x%1/vantrell-subscriptions.png").arg(size), "png");
            reader.setAutoDetectImageFormat(false);
            icon.addPixmap(QPixmap::fromImage(reader.read()));
        }
        return icon;
    }));
}
