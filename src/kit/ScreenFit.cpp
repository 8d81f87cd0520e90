/*
 * Sizes and places top-level windows by their outer size, the client size plus the window frame,
 * against the screen's available area. Fitting shrinks first and moves afterwards, while centring
 * only moves; both pass through the same clamp and do nothing when there is no screen.
 */
#include "ScreenFit.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// The frame the window manager adds around the window: known once the window is shown,
// guessed from the style's title bar before.
QSize frameSize(const QWidget& window)
{
    if (window.isVisible()) {
        const QSize frame = window.frameGeometry().size() - window.size();
        // A visible window can still report no frame at all; the estimate below then serves.
        if (frame.width() > 0 || frame.height() > 0)
            return frame;
    }
    const int titleBar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return {8, titleBar + 8};
}

const QScreen* screenOf(const QWidget& window)
{
    if (const QScreen* screen = window.screen())
        return screen;
    return QGuiApplication::primaryScreen();
}

// The frame's top left that keeps the frame inside `area`, as near to `wanted` as it can.
QPoint clampedInto(const QRect& area, QPoint wanted, QSize frame)
{
    // QRect::right() is left + width - 1, hence the + 1: in an area 1920 wide from 0, a frame 800
    // wide gets x up to 1120. The inner max keeps the upper bound from falling below the lower,
    // which std::clamp requires; a frame too large sits at the left edge.
    const int x = std::clamp(wanted.x(), area.left(), std::max(area.left(), area.right() + 1 - frame.width()));
    const int y = std::clamp(wanted.y(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height()));
    return {x, y};
}

}  // namespace

void FitOnScreen(QWidget& window, QSize designMinimum)
{
    const QScreen* screen = screenOf(window);
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize frame = frameSize(window);
    const QSize room = (area.size() - frame).expandedTo(QSize(1, 1));
    // Lowered before the resize, since a widget cannot be resized below its minimum.
    window.setMinimumSize(designMinimum.boundedTo(room));
    if (window.width() > room.width() || window.height() > room.height())
        window.resize(window.size().boundedTo(room));
    // For a top-level window pos() includes the frame but size() does not, so the frame is added.
    const QPoint placed = clampedInto(area, window.pos(), window.size() + frame);
    if (placed != window.pos())
        window.move(placed);
}

const QScreen* ActiveScreen()
{
    const QWidget* active = QApplication::activeWindow();
    return active ? screenOf(*active) : QGuiApplication::primaryScreen();
}

void CentreOnActiveScreen(QWidget& window)
{
    const QScreen* screen = ActiveScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize frame = frameSize(window);
    const QSize whole = window.size() + frame;
    window.move(clampedInto(area, area.center() - QPoint(whole.width() / 2, whole.height() / 2), whole));
}
