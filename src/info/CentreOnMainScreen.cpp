/*
 * Centres a window within the primary screen's available area, doing nothing without a screen.
 */
#include "CentreOnMainScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void CentreOnMainScreen(QWidget& window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
}
