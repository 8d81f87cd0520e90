#include "TextLayouts.h"

#include "RenderContext.h"
#include "TextControl.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <utility>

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

TextLayouts::TextLayouts(const QPaintDevice& device, const std::vector<std::vector<const TextControl*>>& kinds,
                         std::unordered_map<const TextControl*, double> widths)
    : device_(device), dotsPerInch_(device.logicalDpiY()), kinds_(kinds), widths_(std::move(widths))
{
}

TextLayouts::ControlText& TextLayouts::StateOf(const TextControl& control)
{
    const auto found = controls_.find(&control);
    if (found != controls_.end())
        return found->second;
    ControlText& state = controls_.try_emplace(&control, ControlText{{}, QFontMetricsF(QFont()), 0, {}, 0, {}, {}})
                             .first->second;
    const auto width = widths_.find(&control);
    state.box = QSizeF(width != widths_.end() ? width->second : control.Width(), control.Height()) * dotsPerInch_;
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
    // Centred as drawText centres a line in a box.
    state.baseline = (state.box.height() - state.metrics.height()) / 2 + state.metrics.ascent();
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

QList<QGlyphRun> TextLayouts::GlyphsOf(const ControlText& state, const QString& shown) const
{
    QTextLayout layout(shown, state.font, &device_);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    line.setPosition(QPointF(0, -line.ascent()));
    return layout.glyphRuns();
}

void TextLayouts::Draw(const RenderContext& context, const TextControl& control, const QString& text)
{
    if (text.isEmpty())
        return;
    ControlText& state = StateOf(control);
    QPainter& painter = context.painter;
    // Text takes only the pen's colour, so a black border's pen does as it is.
    if (painter.pen().style() == Qt::NoPen || painter.pen().color() != Qt::black)
        painter.setPen(Qt::black);
    const QPointF baseline = context.ToDevice(control.Box()).topLeft() + QPointF(0, state.baseline);
    const auto known = state.lines.find(text);
    if (known == state.lines.end()) {
        // Most texts seen once are seen only once: drawn as they are, they are laid out once.
        const QString shown = state.metrics.elidedText(text, Qt::ElideRight, state.box.width());
        Remember(state.lines, text, Line{shown, {}});
        if (fontOnPainter_ != state.font) {
            painter.setFont(state.font);
            fontOnPainter_ = state.font;
        }
        painter.drawText(baseline, shown);
        return;
    }
    if (known->glyphs.isEmpty())
        known->glyphs = GlyphsOf(state, known->shown);
    for (const QGlyphRun& glyphs : std::as_const(known->glyphs))
        painter.drawGlyphRun(baseline, glyphs);
}
