/*
 * Asks the subclass for its text at each draw and leaves sizing, cutting and painting to the run's
 * shared TextLayouts.
 */
#include "TextControl.h"

#include "RenderContext.h"
#include "TextLayouts.h"

#include <utility>

TextControl::TextControl(QString name, QRectF box, ReportFont font, Fit fit)
    : ReportControl(std::move(name), box), font_(std::move(font)), fit_(fit)
{
}

void TextControl::Draw(const RenderContext& context) const
{
    context.texts.Draw(context, *this, Text(context));
}
