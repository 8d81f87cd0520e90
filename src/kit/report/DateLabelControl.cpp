/*
 * Formats the run date carried by the render context, not the current day, so all pages of a run
 * agree.
 */
#include "DateLabelControl.h"

#include "RenderContext.h"

#include <QLocale>

#include <utility>

DateLabelControl::DateLabelControl(QString name, QRectF box, ReportFont font)
    : TextControl(std::move(name), box, std::move(font), Fit::Shrink)
{
}

QString DateLabelControl::Text(const RenderContext& context) const
{
    return QLocale::system().toString(context.runDate, QLocale::ShortFormat);
}
