#include "ApplicationIcon.h"

QIcon ApplicationIcon()
{
    // Drawn sizes rather than the SVG, so that no image plug-in is needed at run time.
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/vantrell-subscriptions.png").arg(size), QSize(size, size));
    return icon;
}
