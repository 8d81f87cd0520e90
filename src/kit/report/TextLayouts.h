#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QSizeF>
#include <QString>

#include <optional>
#include <unordered_map>
#include <vector>

class QPaintDevice;
class TextControl;
struct RenderContext;

// How the text controls of one run are drawn on its device. Each control's font is made once
// and each distinct text of a control measured once. A text that comes again is laid out
// once more into the glyphs it is drawn with from then on: rows repeat most of their texts,
// and laying texts out is most of the cost of drawing them.
class TextLayouts {
public:
    // Each kind is a group of captions drawn at one size; a caption in no kind is its own.
    // A text runs as wide as its width in inches, or its box when it has none.
    TextLayouts(const QPaintDevice& device, const std::vector<std::vector<const TextControl*>>& kinds,
                std::unordered_map<const TextControl*, double> widths = {});

    // Works out the size of each kind of caption for the page about to be drawn, from what
    // its captions show there.
    void StartPage(const RenderContext& context);
    // Draws the control's text in its box.
    void Draw(const RenderContext& context, const TextControl& control, const QString& text);

private:
    // A text as drawn, "…" ending a cut one, and its glyphs once it has come again.
    struct Line {
        QString shown;
        QList<QGlyphRun> glyphs;  // from the start of its baseline
    };
    struct ControlText {
        QFont font;             // the control's font at the size it is drawn in
        QFontMetricsF metrics;  // of that font on the device
        double scale = 0;       // of the control's font's size
        QSizeF box;             // in device pixels, as wide as the text may run
        double baseline = 0;    // from the box's top, for a line centred in the box
        QHash<QString, Line> lines;
        QHash<QString, double> fits;  // for captions: the largest scale at which a text fits
    };

    ControlText& StateOf(const TextControl& control);
    void SetScale(const TextControl& control, ControlText& state, double scale);
    double FittingScale(const TextControl& control, ControlText& state, const QString& text);
    QList<QGlyphRun> GlyphsOf(const ControlText& state, const QString& shown) const;

    const QPaintDevice& device_;
    double dotsPerInch_;
    std::vector<std::vector<const TextControl*>> kinds_;
    std::unordered_map<const TextControl*, double> widths_;
    std::unordered_map<const TextControl*, ControlText> controls_;
    std::optional<QFont> fontOnPainter_;
};
