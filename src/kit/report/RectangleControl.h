#pragma once

#include "ReportControl.h"

#include <QBrush>
#include <QColor>

// A filled box with a border. The border width is in points; 0 draws no border.
class RectangleControl : public ReportControl {
public:
    RectangleControl(QString name, QRectF box, double borderWidth);

    double BorderWidth() const { return borderWidth_; }
    QColor BorderColor() const { return borderColor_; }
    QColor FillColor() const { return fill_.color(); }
    void SetBorderColor(QColor color) { borderColor_ = color; }
    void SetFillColor(QColor color) { fill_ = QBrush(color); }

    void Draw(const RenderContext& context) const override;

private:
    double borderWidth_;
    QColor borderColor_{Qt::black};
    // Kept whole so that the painter sees the same brush again and does not set it anew.
    QBrush fill_{Qt::white};
};
