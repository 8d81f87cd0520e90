#pragma once

#include "Group.h"
#include "ReportSection.h"
#include "TextControl.h"

#include <QDate>

#include <memory>
#include <vector>

class Dataset;
class QPagedPaintDevice;

// A banded report laid out in inches: the page header at the top and the page footer at
// the bottom of every page, and between them the detail section of the group once per
// record, starting a new page when the next one would run into the footer.
class Report {
public:
    Report() = default;
    virtual ~Report() = default;
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    ReportSection& SetPageHeader(std::unique_ptr<ReportSection> section);
    ReportSection& SetPageFooter(std::unique_ptr<ReportSection> section);
    Group& SetDetailGroup(std::unique_ptr<Group> group);
    // Captions of one kind, such as a table's column headings, that are drawn at one size:
    // each is made smaller by the same factor, the largest at which all of them fit.
    void DrawAtOneSize(std::vector<const TextControl*> captions);

    const ReportSection* PageHeader() const { return pageHeader_.get(); }
    const ReportSection* PageFooter() const { return pageFooter_.get(); }
    const Group* DetailGroup() const { return detailGroup_.get(); }

    // Draws every record of the data set onto the device, which must not be painted on
    // yet; the date labels show runDate. Pages are drawn one after the other and nothing of
    // a finished page is kept. False when painting cannot start or finish, or when there are
    // records and no detail band fits between header and footer.
    bool Run(Dataset& data, QPagedPaintDevice& device, QDate runDate) const;

private:
    std::unique_ptr<ReportSection> pageHeader_;
    std::unique_ptr<ReportSection> pageFooter_;
    std::unique_ptr<Group> detailGroup_;
    std::vector<std::vector<const TextControl*>> captionKinds_;
};
