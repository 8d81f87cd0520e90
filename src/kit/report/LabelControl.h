#pragma once

#include "TextControl.h"

// A fixed text.
class LabelControl : public TextControl {
public:
    LabelControl(QString name, QRectF box, QString text, ReportFont font);

    const QString& Caption() const { return text_; }
    QString Text(const RenderContext& context) const override;

private:
    QString text_;
};
