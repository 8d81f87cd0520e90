#include "TextLayouts.h"

#include "RenderContext.h"
#include "TextControl.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace {

// Enough for the texts that repeat down a page; the cache starts again when it is full, so
// that a long run of distinct texts costs no more memory.
constexpr qsizetype RememberedTexts = 1024;

template <class Value>
void Remember(QHash<QString, Value>& cache, const QString& text, const Value& value)
{
    if (cache.size() >= RememberedTexts)
        cache.clear();
    cache.insert(text, value);
}

}  // namespace

TextLayouts::TextLayouts(const QPaintDevice& device, const std::vector<std::vector<const TextControl*>>& kinds)
    : device_(device), dotsPerInch_(device.logicalDpiY()), kinds_(kinds)
{
}

TextLayouts::ControlText& TextLayouts::StateOf(const TextControl& control)
{
    const auto found = controls_.find(&control);
    if (found != controls_.end())
        return found->second;
    ControlText& state = controls_.try_emplace(&control, ControlText{{}, QFontMetricsF(QFont()), 0, {}, {}, {}})
                             .first->second;
    state.box = control.Box().size() * dotsPerInch_;
    SetScale(control, state, 1.0);
    return state;
}

void TextLayouts::SetScale(const TextControl& control, ControlText& state, double scale)
{
    if (scale == state.scale)
        return;
    state.scale = scale;
    state.font = control.Font().ToQFont();
    state.font.setPointSizeF(control.Font().pointSize * scale);
    state.metrics = QFontMetricsF(state.font, &device_);
    state.lines.clear();
}

// The largest scale of the control's font, down to the one for MinimumPointSize, at which
// the text fits its box.
double TextLayouts::FittingScale(const TextControl& control, ControlText& state, const QString& text)
{
    if (const auto known = state.fits.constFind(text); known != state.fits.constEnd())
        return *known;
    const double pointSize = control.Font().pointSize;
    const double smallest = std::min(TextControl::MinimumPointSize, pointSize) / pointSize;
    QFont font = control.Font().ToQFont();
    double scale = 1.0;
    // On a coarse device glyphs snap to whole pixels, so a size worked out by proportion can
    // still be a little too big: it is measured again, a few times at most.
    for (int attempt = 0; attempt < 5 && scale > smallest; ++attempt) {
        const QFontMetricsF metrics(font, &device_);
        const double needed = std::min(state.box.width() / metrics.horizontalAdvance(text),
                                     state.box.height() / metrics.height());
        if (needed >= 1.0)
            break;
        scale = std::max(smallest, scale * std::min(needed, 0.97));
        font.setPointSizeF(pointSize * scale);
    }
    Remember(state.fits, text, scale);
    return scale;
}

void TextLayouts::StartPage(const RenderContext& context)
{
    for (const auto& kind : kinds_) {
        double scale = 1.0;
        for (const TextControl* caption : kind)
            scale = std::min(scale, FittingScale(*caption, StateOf(*caption), caption->Text(context)));
        for (const TextControl* caption : kind)
            SetScale(*caption, StateOf(*caption), scale);
    }
}

TextLayouts::Line TextLayouts::LaidOut(const ControlText& state, const QString& text) const
{
    QTextLayout layout(text, state.font, &device_);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    const auto layOut = [&] {
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        return line;
    };
    QTextLine line = layOut();
    if (line.naturalTextWidth() > state.box.width()) {
        layout.setText(state.metrics.elidedText(text, Qt::ElideRight, state.box.width()));
        line = layOut();
    }
    // Centred as drawText centres a line in a box.
    return {layout.glyphRuns(), QPointF(0, (state.box.height() - line.ascent() - line.descent()) / 2)};
}

void TextLayouts::Draw(const RenderContext& context, const TextControl& control, const QString& text)
{
    if (text.isEmpty())
        return;
    ControlText& state = StateOf(control);
    Line line;
    if (const auto known = state.lines.constFind(text); known != state.lines.constEnd()) {
        line = *known;
    } else {
        line = LaidOut(state, text);
        Remember(state.lines, text, line);
    }
    QPainter& painter = context.painter;
    // Text takes only the pen's colour, so a black border's pen does as it is.
    if (painter.pen().style() == Qt::NoPen || painter.pen().color() != Qt::black)
        painter.setPen(Qt::black);
    const QPointF origin = context.ToDevice(control.Box()).topLeft() + line.offset;
    for (const QGlyphRun& glyphs : std::as_const(line.glyphs))
        painter.drawGlyphRun(origin, glyphs);
}
