#pragma once

#include "TextControl.h"

// The text of one field of the current record, unformatted, at its font's size: one too
// long for its box ends in "…".
class FieldControl : public TextControl {
public:
    FieldControl(QString name, QRectF box, QString dataField, ReportFont font);

    const QString& DataField() const { return dataField_; }
    QString Text(const RenderContext& context) const override;

private:
    QString dataField_;
};
