#include "Report.h"

#include "Dataset.h"
#include "RenderContext.h"
#include "TextLayouts.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace {

double HeightOf(const ReportSection* section)
{
    return section ? section->Height() : 0.0;
}

// Calls visit(section, text) for each text control of the sections.
template <typename Visit>
void ForEachText(std::initializer_list<const ReportSection*> sections, Visit visit)
{
    for (const ReportSection* section : sections) {
        if (!section)
            continue;
        for (const auto& control : section->Controls())
            if (const auto* text = dynamic_cast<const TextControl*>(control.get()))
                visit(*section, text);
    }
}

// The registered kinds, and each caption of the sections that is in none as a kind of its own.
std::vector<std::vector<const TextControl*>> KindsOfCaptions(std::vector<std::vector<const TextControl*>> kinds,
                                                            std::initializer_list<const ReportSection*> sections)
{
    const auto registered = [&](const TextControl* caption) {
        return std::any_of(kinds.begin(), kinds.end(), [&](const auto& kind) {
            return std::find(kind.begin(), kind.end(), caption) != kind.end();
        });
    };
    ForEachText(sections, [&](const ReportSection&, const TextControl* text) {
        if (text->Fitting() == TextControl::Fit::Shrink && !registered(text))
            kinds.push_back({text});
    });
    return kinds;
}

// The width each text of the sections may run to, in inches.
std::unordered_map<const TextControl*, double> TextWidths(std::initializer_list<const ReportSection*> sections)
{
    std::unordered_map<const TextControl*, double> widths;
    ForEachText(sections, [&](const ReportSection& section, const TextControl* text) {
        widths.emplace(text, section.TextWidth(*text));
    });
    return widths;
}

}  // namespace

ReportSection& Report::SetPageHeader(std::unique_ptr<ReportSection> section)
{
    pageHeader_ = std::move(section);
    return *pageHeader_;
}

ReportSection& Report::SetPageFooter(std::unique_ptr<ReportSection> section)
{
    pageFooter_ = std::move(section);
    return *pageFooter_;
}

Group& Report::SetDetailGroup(std::unique_ptr<Group> group)
{
    detailGroup_ = std::move(group);
    return *detailGroup_;
}

void Report::DrawAtOneSize(std::vector<const TextControl*> captions)
{
    captionKinds_.push_back(std::move(captions));
}

bool Report::Run(Dataset& data, QPagedPaintDevice& device, QDate runDate) const
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;

    // Positions are worked out in device pixels; the painter's origin is the top left corner
    // of the device's printable area, which is as high as device.height().
    const double dotsPerInch = device.logicalDpiY();
    const ReportSection* detail = detailGroup_ ? &detailGroup_->Detail() : nullptr;
    const double headerBottom = HeightOf(pageHeader_.get()) * dotsPerInch;
    const double detailHeight = HeightOf(detail) * dotsPerInch;
    const double footerTop = device.height() - HeightOf(pageFooter_.get()) * dotsPerInch;
    // Allows for the rounding of the device's height to whole pixels.
    const double tolerance = 0.5;
    const auto fits = [&](double bandTop) { return bandTop + detailHeight <= footerTop + tolerance; };

    data.Run();
    // Without this check a record that can never be placed would start pages forever.
    if (!data.Eof() && (!detail || !fits(headerBottom)))
        return false;

    const std::initializer_list<const ReportSection*> sections{pageHeader_.get(), detail, pageFooter_.get()};
    TextLayouts texts(device, KindsOfCaptions(captionKinds_, sections), TextWidths(sections));
    int pageNumber = 1;
    const auto draw = [&](const ReportSection* section, double top) {
        if (section)
            section->Draw({painter, dotsPerInch, QPointF(0, top), pageNumber, runDate, data, texts});
    };
    for (;;) {
        texts.StartPage({painter, dotsPerInch, QPointF(0, 0), pageNumber, runDate, data, texts});
        draw(pageHeader_.get(), 0);
        for (double top = headerBottom; !data.Eof() && fits(top); top += detailHeight) {
            draw(detail, top);
            data.NextRecord();
        }
        draw(pageFooter_.get(), footerTop);
        if (data.Eof())
            return painter.end();
        if (!device.newPage())
            return false;
        ++pageNumber;
    }
}
