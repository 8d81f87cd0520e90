#include "ReportSection.h"

#include <utility>

ReportSection::ReportSection(QString name, double height) : name_(std::move(name)), height_(height) {}

void ReportSection::Draw(const RenderContext& context) const
{
    for (const auto& control : controls_)
        control->Draw(context);
}
