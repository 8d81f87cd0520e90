#include "DateLabelControl.h"

#include "RenderContext.h"

#include <utility>

DateLabelControl::DateLabelControl(QString name, QRectF box, ReportFont font)
    : TextControl(std::move(name), box, std::move(font), Fit::Shrink)
{
}

QString DateLabelControl::Text(const RenderContext& context) const
{
    return context.runDate.toString(u"M/d/yy");
}
