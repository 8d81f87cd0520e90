#include "PageNumberLabelControl.h"

#include "RenderContext.h"

#include <utility>

PageNumberLabelControl::PageNumberLabelControl(QString name, QRectF box, ReportFont font)
    : TextControl(std::move(name), box, std::move(font))
{
}

QString PageNumberLabelControl::Text(const RenderContext& context) const
{
    return QString::number(context.pageNumber);
}
