#include "TextControl.h"

#include "RenderContext.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

// The font made small enough for the text to fit the box, if it can be read at that size.
QFont FittedFont(QFont font, const QString& text, const QRectF& box, QPaintDevice* device)
{
    const double smallest = std::min(TextControl::MinimumPointSize, font.pointSizeF());
    // On a coarse device glyphs snap to whole pixels, so a size worked out by proportion can
    // still be a little too big: it is measured again, a few times at most.
    for (int attempt = 0; attempt < 5 && font.pointSizeF() > smallest; ++attempt) {
        const QFontMetricsF metrics(font, device);
        const double scale = std::min(box.width() / metrics.horizontalAdvance(text),
                                      box.height() / metrics.height());
        if (scale >= 1.0)
            break;
        font.setPointSizeF(std::max(smallest, font.pointSizeF() * std::min(scale, 0.97)));
    }
    return font;
}

}  // namespace

TextControl::TextControl(QString name, QRectF box, ReportFont font)
    : ReportControl(std::move(name), box), font_(std::move(font))
{
}

void TextControl::Draw(const RenderContext& context) const
{
    QPainter& painter = context.painter;
    const QRectF box = context.ToDevice(Box());
    const QString text = Text(context);
    // drawText cuts off at the box by itself.
    painter.setFont(FittedFont(font_.ToQFont(), text, box, painter.device()));
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}
