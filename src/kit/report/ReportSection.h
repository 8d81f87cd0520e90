#pragma once

#include "ReportControl.h"

#include <QString>

#include <memory>
#include <vector>

struct RenderContext;

// A horizontal band of a report, its height in inches, holding controls that are drawn in
// the order they were added (so a box added before a text stays behind it).
class ReportSection {
public:
    ReportSection(QString name, double height);

    const QString& Name() const { return name_; }
    double Height() const { return height_; }
    const std::vector<std::unique_ptr<ReportControl>>& Controls() const { return controls_; }

    template <class Control>
    Control* Add(std::unique_ptr<Control> control)
    {
        Control* added = control.get();
        controls_.push_back(std::move(control));
        return added;
    }

    void Draw(const RenderContext& context) const;

    // How wide, in inches, a text of this section may run: on past its box's right edge to the
    // inner edge of a box that frames it, but never into the place of another text.
    double TextWidth(const ReportControl& text) const;

private:
    QString name_;
    double height_;
    std::vector<std::unique_ptr<ReportControl>> controls_;
};
