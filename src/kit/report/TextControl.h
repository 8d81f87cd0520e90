#pragma once

#include "ReportControl.h"
#include "ReportFont.h"

// A single line of black text, left-aligned and centred vertically in its box. A text too
// wide or too tall for its box is drawn smaller, down to MinimumPointSize; whatever still
// does not fit is cut off at the box's edges.
class TextControl : public ReportControl {
public:
    TextControl(QString name, QRectF box, ReportFont font);

    static constexpr double MinimumPointSize = 6.0;

    const ReportFont& Font() const { return font_; }
    // What the control shows on the page and band being drawn.
    virtual QString Text(const RenderContext& context) const = 0;

    void Draw(const RenderContext& context) const override;

private:
    ReportFont font_;
};
