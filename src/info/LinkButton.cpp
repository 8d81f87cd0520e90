#include "LinkButton.h"

#include "ReadableColour.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {

constexpr Qt::Alignment Placement = Qt::AlignLeft | Qt::AlignVCenter;

}

LinkButton::LinkButton(QWidget* parent) : QAbstractButton(parent)
{
    // Tab reaches it; a click opens the address and leaves the keyboard where it was.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    // Drawn on the window's background, as a label is.
    setForegroundRole(QPalette::WindowText);
}

void LinkButton::SetShownText(const QString& text)
{
    shownText_ = text;
    update();
}

void LinkButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect shown;
    if (!icon().isNull()) {
        shown = QStyle::alignedRect(layoutDirection(), Placement, iconSize().boundedTo(size()), rect());
        icon().paint(&painter, shown);
    } else {
        shown = style()->itemTextRect(fontMetrics(), rect(), Placement, isEnabled(), shownText_);
        style()->drawItemText(&painter, rect(), Placement, palette(), isEnabled(), shownText_, foregroundRole());
    }
    if (!hasFocus())
        return;
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    // Around what is drawn, a little apart from it, but never cut off by the control's edges.
    frame.rect = shown.adjusted(-2, -1, 2, 1) & rect();
    frame.backgroundColor = palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
    // Fusion's frame is a faint tint, all but invisible in a dark theme. Its edge is drawn
    // again in the highlight colour, as the style outlines a focused button, made to stand
    // out from the window.
    if (frame.state.testFlag(QStyle::State_KeyboardFocusChange)) {
        constexpr double Visible = 3.0;
        const QPalette& colours = palette();
        painter.setPen(ReadableColour::Towards(colours.color(QPalette::Highlight), colours.color(QPalette::WindowText),
                                               colours.color(QPalette::Window), Visible));
        painter.drawRect(frame.rect.adjusted(0, 0, -1, -1));
    }
}

void LinkButton::keyPressEvent(QKeyEvent* event)
{
    // A button takes Space by itself; a link opens with Enter as well.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        animateClick();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
