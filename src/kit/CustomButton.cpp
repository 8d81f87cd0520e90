/*
 * Paints a rounded button itself, choosing the fill and caption colours by whether it is enabled.
 * The constructor sets the caption font that sizeHint() measures and paintEvent() draws with.
 */
#include "CustomButton.h"

#include <QPainter>

CustomButton::CustomButton(const QString& caption, QColor fill, QWidget* parent)
    : QAbstractButton(parent), fill_(fill)
{
    setText(caption);
    setAccessibleName(caption);
    setFocusPolicy(Qt::NoFocus);
    QFont captionFont = font();
    captionFont.setBold(true);
    captionFont.setPixelSize(12);  // in the window's units, so captions fit their buttons
    setFont(captionFont);
}

void CustomButton::setDisabledTextColor(QColor color)
{
    disabledText_ = color;
    // Repaints, as the button may be showing its disabled colours now.
    update();
}

QSize CustomButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    // A caption 40 wide and 15 high asks for 60 by 25, leaving room for the round ends.
    return {metrics.horizontalAdvance(text()) + ArcSize, metrics.height() + ArcSize / 2};
}

void CustomButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isEnabled() ? fill_ : disabledFillColor());
    const qreal radius = ArcSize / 2.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.setPen(isEnabled() ? QColor(Qt::black) : disabledText_);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
}
