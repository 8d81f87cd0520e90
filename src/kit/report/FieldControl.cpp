/*
 * Looks its field up in the data set at each draw, so the text follows the record the report
 * stands on.
 */
#include "FieldControl.h"

#include "Dataset.h"
#include "RenderContext.h"

#include <utility>

FieldControl::FieldControl(QString name, QRectF box, QString dataField, ReportFont font)
    : TextControl(std::move(name), box, std::move(font), Fit::Elide), dataField_(std::move(dataField))
{
}

QString FieldControl::Text(const RenderContext& context) const
{
    return context.data.Field(dataField_).toString();
}
