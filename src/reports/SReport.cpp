/*
 * Lays out the subscription list in code. The constructor creates header, footer and body, then
 * fills them through the small helpers; each control goes to its section, and the member of its
 * name keeps a pointer to it. Boxes are given as x, y, width and height, counted from the
 * section's own top. Controls are added in drawing order, each box before the text that stands in
 * it. Text sizes are tied together last, because that step needs the finished controls.
 */
#include "SReport.h"

#include <memory>

namespace {

ReportFont Helvetica(double pointSize, bool bold)
{
    return {QStringLiteral("Helvetica"), pointSize, bold};
}

// The section takes ownership of the control. The pointer returned is only borrowed, so it must
// not be deleted; the same holds for the two helpers below.
RectangleControl* AddBox(ReportSection& section, const char* name, QRectF box, double border)
{
    return section.Add(std::make_unique<RectangleControl>(QString::fromLatin1(name), box, border));
}

LabelControl* AddLabel(ReportSection& section, const char* name, QRectF box, const char* text,
                       double pointSize)
{
    return section.Add(std::make_unique<LabelControl>(QString::fromLatin1(name), box,
                                                      QString::fromLatin1(text),
                                                      Helvetica(pointSize, true)));
}

// dataField is the name the dataset is asked for. It must match an entry of FieldNames in
// SnapshotDataset.cpp letter for letter: a misspelt one raises no error there and yields an empty
// text.
FieldControl* AddField(ReportSection& section, const char* name, QRectF box, const char* dataField)
{
    return section.Add(std::make_unique<FieldControl>(QString::fromLatin1(name), box,
                                                      QString::fromLatin1(dataField),
                                                      Helvetica(12, false)));
}

}  // namespace

// The class gives its control pointers no initial value, so each has to be assigned here; a member
// added without a line here would hold an undefined address.
SReport::SReport()
{
    // The heights fit the boxes inside: heading boxes run from 0.28 to 0.53, the header's lower
    // edge, and row boxes are 0.25 high like the body, which leaves no gap between one row's boxes
    // and the next.
    ReportSection& header = SetPageHeader(std::make_unique<ReportSection>(QStringLiteral("PageHeader"), 0.53));
    ReportSection& footer = SetPageFooter(std::make_unique<ReportSection>(QStringLiteral("PageFooter"), 0.76));
    ReportSection& body = SetDetailGroup(std::make_unique<Group>(
        QStringLiteral("detailGroup"), std::make_unique<ReportSection>(QStringLiteral("Body"), 0.25))).Detail();

    // Columns are not added from left to right, but each box starts about where its neighbour
    // ends: Name covers 0.17 to 1.39, Type starts at 1.38, and Expires ends at 10.23. To move a
    // column, move its heading box, heading, row box and field together.
    RectangleShape16 = AddBox(header, "RectangleShape16", {8.18, 0.28, 0.94, 0.25}, 2);
    RectangleShape14 = AddBox(header, "RectangleShape14", {6.98, 0.28, 1.2, 0.25}, 2);
    RectangleShape11 = AddBox(header, "RectangleShape11", {5.87, 0.28, 1.12, 0.25}, 2);
    RectangleShape2 = AddBox(header, "RectangleShape2", {1.38, 0.28, 1.12, 0.25}, 2);
    RectangleShape1 = AddBox(header, "RectangleShape1", {0.17, 0.28, 1.22, 0.25}, 2);
    lblName = AddLabel(header, "lblName", {0.21, 0.3, 1.1, 0.2}, "Name", 16);
    RectangleShape3 = AddBox(header, "RectangleShape3", {2.44, 0.28, 1.12, 0.25}, 2);
    lblType = AddLabel(header, "lblType", {1.43, 0.3, 1.0, 0.2}, "Type", 16);
    lblPlatform = AddLabel(header, "lblPlatform", {2.52, 0.3, 1.0, 0.2}, "Platform", 16);
    RectangleShape4 = AddBox(header, "RectangleShape4", {3.56, 0.28, 1.22, 0.25}, 2);
    lblPaymentGateway = AddLabel(header, "lblPaymentGateway", {3.62, 0.3, 1.1, 0.2}, "Payment Gateway", 16);
    RectangleShape5 = AddBox(header, "RectangleShape5", {4.75, 0.28, 1.12, 0.25}, 2);
    lblCost = AddLabel(header, "lblCost", {4.8, 0.3, 1.0, 0.2}, "Cost", 16);
    // Takes no text here, since the day is handed to Run. It starts at 1.68, just right of the
    // title's box, which ends at 1.59.
    DateLabel1 = header.Add(std::make_unique<DateLabelControl>(
        QStringLiteral("DateLabel1"), QRectF(1.68, 0.04, 0.75, 0.19), Helvetica(18, true)));
    lblTitle = AddLabel(header, "lblTitle", {0.21, 0.0, 1.38, 0.24}, "Vantrell Subscriptions", 20);
    // Hangs below the header: its top edge is the header's lower edge.
    RectangleShape12 = AddBox(header, "RectangleShape12", {5.97, 0.53, 0.69, 0.22}, 1);
    lblBillingCycle = AddLabel(header, "lblBillingCycle", {5.94, 0.3, 1.0, 0.2}, "Billing Cycle", 16);
    lblLastPaymentDate = AddLabel(header, "lblLastPaymentDate", {7.0, 0.3, 1.15, 0.2}, "Last Payment Date", 16);
    lblAutoRenews = AddLabel(header, "lblAutoRenews", {8.24, 0.3, 0.82, 0.2}, "Auto Renews", 16);
    RectangleShape18 = AddBox(header, "RectangleShape18", {9.11, 0.28, 1.12, 0.25}, 2);
    lblExpires = AddLabel(header, "lblExpires", {9.18, 0.3, 1.0, 0.2}, "Expires", 16);

    // Row boxes keep within 0.03 inch of the left edge of their heading boxes, with a border of 1
    // where the headings have 2.
    RectangleShape19 = AddBox(body, "RectangleShape19", {9.1, 0.0, 1.12, 0.25}, 1);
    RectangleShape15 = AddBox(body, "RectangleShape15", {6.97, 0.0, 1.2, 0.25}, 1);
    RectangleShape13 = AddBox(body, "RectangleShape13", {5.87, 0.0, 1.12, 0.25}, 1);
    RectangleShape7 = AddBox(body, "RectangleShape7", {1.35, 0.0, 1.12, 0.25}, 1);
    RectangleShape6 = AddBox(body, "RectangleShape6", {0.17, 0.0, 1.22, 0.25}, 1);
    RectangleShape8 = AddBox(body, "RectangleShape8", {2.44, 0.0, 1.12, 0.25}, 1);
    RectangleShape9 = AddBox(body, "RectangleShape9", {3.56, 0.0, 1.22, 0.25}, 1);
    RectangleShape10 = AddBox(body, "RectangleShape10", {4.75, 0.0, 1.12, 0.25}, 1);
    fldName = AddField(body, "fldName", {0.21, 0.02, 1.1, 0.21}, "Name");
    fldPlatform = AddField(body, "fldPlatform", {2.5, 0.02, 1.0, 0.21}, "Platform");
    fldPaymentGateway = AddField(body, "fldPaymentGateway", {3.62, 0.02, 1.1, 0.21}, "Payment Gateway");
    fldCost = AddField(body, "fldCost", {4.8, 0.02, 1.0, 0.21}, "Cost");
    fldType = AddField(body, "fldType", {1.46, 0.02, 1.0, 0.2}, "Type");
    fldBillingCycle = AddField(body, "fldBillingCycle", {5.94, 0.02, 1.0, 0.21}, "Billing Cycle");
    fldLastPaymentDate = AddField(body, "fldLastPaymentDate", {7.03, 0.02, 1.0, 0.21}, "Last Payment Date");
    RectangleShape17 = AddBox(body, "RectangleShape17", {8.18, 0.0, 0.94, 0.25}, 1);
    fldAutoRenews = AddField(body, "fldAutoRenews", {8.24, 0.02, 0.82, 0.21}, "Auto Renews");
    fldExpires = AddField(body, "fldExpires", {9.18, 0.02, 1.0, 0.21}, "Expires");

    PageNumberLabel1 = footer.Add(std::make_unique<PageNumberLabelControl>(
        QStringLiteral("PageNumberLabel1"), QRectF(9.25, 0.22, 0.85, 0.19), Helvetica(18, true)));
    // Ends at 9.20, just before the number's box at 9.25, so the two read as one phrase.
    lblPage = AddLabel(footer, "lblPage", {8.72, 0.22, 0.48, 0.19}, "Page #", 18);

    // Headings that do not fit their boxes are made smaller all alike, and so are the two
    // halves of "Page # n"; the title and the date each fit on their own.
    DrawAtOneSize({lblName, lblType, lblPlatform, lblPaymentGateway, lblCost, lblBillingCycle, lblLastPaymentDate,
                   lblAutoRenews, lblExpires});
    DrawAtOneSize({lblPage, PageNumberLabel1});
}
