/*
 * Hands the same stored text to every draw, whatever the page or record.
 */
#include "LabelControl.h"

#include <utility>

LabelControl::LabelControl(QString name, QRectF box, QString text, ReportFont font)
    : TextControl(std::move(name), box, std::move(font), Fit::Shrink), text_(std::move(text))
{
}

QString LabelControl::Text(const RenderContext&) const
{
    return text_;
}
