#pragma once

#include "TextControl.h"

// The date the report is run, "M/d/yy" on every desktop, as a report file must not depend on
// the language settings; a caption that may shrink.
class DateLabelControl : public TextControl {
public:
    DateLabelControl(QString name, QRectF box, ReportFont font);

    QString Text(const RenderContext& context) const override;
};
