#pragma once

#include "TextControl.h"

// The number of the page it is printed on, counting from 1.
class PageNumberLabelControl : public TextControl {
public:
    PageNumberLabelControl(QString name, QRectF box, ReportFont font);

    QString Text(const RenderContext& context) const override;
};
