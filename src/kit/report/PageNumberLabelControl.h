#pragma once

#include "TextControl.h"

// The number of the page it is printed on, counting from 1; a caption that may shrink.
class PageNumberLabelControl : public TextControl {
public:
    PageNumberLabelControl(QString name, QRectF box, ReportFont font);

    QString Text(const RenderContext& context) const override;
};
