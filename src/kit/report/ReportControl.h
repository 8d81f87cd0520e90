#pragma once

#include <QRectF>
#include <QString>

struct RenderContext;

// Something placed on a report section. Its box is in inches from the section's top left.
class ReportControl {
public:
    ReportControl(QString name, QRectF box);
    virtual ~ReportControl() = default;
    ReportControl(const ReportControl&) = delete;
    ReportControl& operator=(const ReportControl&) = delete;

    const QString& Name() const { return name_; }
    const QRectF& Box() const { return box_; }
    double Left() const { return box_.left(); }
    double Top() const { return box_.top(); }
    double Width() const { return box_.width(); }
    double Height() const { return box_.height(); }

    virtual void Draw(const RenderContext& context) const = 0;

private:
    QString name_;
    QRectF box_;
};
