/*
 * Shows a read-only text, ending it in an ellipsis when it is wider than the field; measuring and
 * painting both rely on textArea(), so they agree on the room.
 */
#include "ElidedLineEdit.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// The room Qt's line edit keeps between its frame and its text on each side.
constexpr int HorizontalMargin = 2;

}  // namespace

ElidedLineEdit::ElidedLineEdit(const QString& text, QWidget* parent) : QLineEdit(text, parent)
{
    setReadOnly(true);
}

QRect ElidedLineEdit::textArea() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    return contents.marginsRemoved(textMargins()).adjusted(HorizontalMargin, 0, -HorizontalMargin, 0);
}

bool ElidedLineEdit::IsElided() const
{
    return fontMetrics().horizontalAdvance(text()) > textArea().width();
}

int ElidedLineEdit::WidthFor(const QString& text) const
{
    // The field's width less its text area is what frame and margins take: at 200 and 190, a text
    // of 300 needs 300 + 10 + 1 = 311.
    return fontMetrics().horizontalAdvance(text) + width() - textArea().width() + 1;
}

void ElidedLineEdit::paintEvent(QPaintEvent* event)
{
    // A text that fits is left to Qt, selection included; the elided drawing below shows neither
    // selection nor cursor, and text() stays whole.
    if (!IsElided()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    const QRect area = textArea();
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(area, Qt::AlignVCenter | Qt::AlignLeft,
                     fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
}
