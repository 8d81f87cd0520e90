#pragma once

#include "ReportControl.h"
#include "ReportFont.h"

// A single line of black text, left-aligned and centred vertically in its box. How a text
// too wide or too tall for its box is drawn depends on its fit:
// - Elide (data): at the font's size, cut short with "…", so that all data read at one size;
// - Shrink (captions): smaller, down to MinimumPointSize, by the same factor as the other
//   captions of its kind (Report::DrawAtOneSize); what does not fit even then ends in "…".
// Nothing is drawn past the box's left side, nor past its right side or, when a box of the
// section frames it, that frame's inner edge.
class TextControl : public ReportControl {
public:
    enum class Fit { Elide, Shrink };

    TextControl(QString name, QRectF box, ReportFont font, Fit fit);

    static constexpr double MinimumPointSize = 6.0;

    const ReportFont& Font() const { return font_; }
    Fit Fitting() const { return fit_; }
    // What the control shows on the page and band being drawn.
    virtual QString Text(const RenderContext& context) const = 0;

    void Draw(const RenderContext& context) const override;

private:
    ReportFont font_;
    Fit fit_;
};
