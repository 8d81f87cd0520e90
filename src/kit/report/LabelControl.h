#pragma once

#include "TextControl.h"

// A fixed caption, drawn smaller (with the others of its kind) when it does not fit its box.
class LabelControl : public TextControl {
public:
    LabelControl(QString name, QRectF box, QString text, ReportFont font);

    const QString& Caption() const { return text_; }
    QString Text(const RenderContext& context) const override;

private:
    QString text_;
};
