#pragma once

#include "TextControl.h"

// The date the report is run, in the system's short date format; a caption that may shrink.
class DateLabelControl : public TextControl {
public:
    DateLabelControl(QString name, QRectF box, ReportFont font);

    QString Text(const RenderContext& context) const override;
};
