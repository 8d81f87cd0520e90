/*
 * Reads the page number from the context at each draw, so one control serves all pages of a run.
 */
#include "PageNumberLabelControl.h"

#include "RenderContext.h"

#include <utility>

PageNumberLabelControl::PageNumberLabelControl(QString name, QRectF box, ReportFont font)
    : TextControl(std::move(name), box, std::move(font), Fit::Shrink)
{
}

QString PageNumberLabelControl::Text(const RenderContext& context) const
{
    return QString::number(context.pageNumber);
}
