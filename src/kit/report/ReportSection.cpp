#include "ReportSection.h"

#include "RectangleControl.h"

#include <algorithm>
#include <utility>

ReportSection::ReportSection(QString name, double height) : name_(std::move(name)), height_(height) {}

void ReportSection::Draw(const RenderContext& context) const
{
    for (const auto& control : controls_)
        control->Draw(context);
}

double ReportSection::TextWidth(const ReportControl& text) const
{
    // A point of air between the text and a line or text to its right.
    constexpr double Air = 1.0 / 72;
    const QRectF box = text.Box();
    double right = box.right();
    for (const auto& control : controls_) {
        const auto* frame = dynamic_cast<const RectangleControl*>(control.get());
        if (frame && frame->Box().contains(box))
            right = std::max(right, frame->Box().right() - frame->BorderWidth() / 72 - Air);
    }
    // Never into the place of another text on the same line.
    for (const auto& control : controls_) {
        const QRectF other = control->Box();
        const bool onTheLine = other.top() < box.bottom() && box.top() < other.bottom();
        if (control.get() != &text && dynamic_cast<const RectangleControl*>(control.get()) == nullptr && onTheLine
            && other.left() >= box.right())
            right = std::min(right, other.left() - Air);
    }
    return std::max(box.width(), right - box.left());
}
