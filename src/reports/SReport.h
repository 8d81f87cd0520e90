#pragma once

#include "DateLabelControl.h"
#include "FieldControl.h"
#include "LabelControl.h"
#include "PageNumberLabelControl.h"
#include "RectangleControl.h"
#include "Report.h"

// The subscription list report for a landscape page: the title, the run date and boxed
// column headings on top, one boxed line per subscription, the page number at the bottom.
// Sizes are in inches; each control is also reachable through the member of its name.
class SReport : public Report {
public:
    SReport();

    // Page header, in drawing order.
    RectangleControl* RectangleShape16;
    RectangleControl* RectangleShape14;
    RectangleControl* RectangleShape11;
    RectangleControl* RectangleShape2;
    RectangleControl* RectangleShape1;
    LabelControl* lblName;
    RectangleControl* RectangleShape3;
    LabelControl* lblType;
    LabelControl* lblPlatform;
    RectangleControl* RectangleShape4;
    LabelControl* lblPaymentGateway;
    RectangleControl* RectangleShape5;
    LabelControl* lblCost;
    DateLabelControl* DateLabel1;
    LabelControl* lblTitle;
    RectangleControl* RectangleShape12;
    LabelControl* lblBillingCycle;
    LabelControl* lblLastPaymentDate;
    LabelControl* lblAutoRenews;
    RectangleControl* RectangleShape18;
    LabelControl* lblExpires;

    // Body, in drawing order.
    RectangleControl* RectangleShape19;
    RectangleControl* RectangleShape15;
    RectangleControl* RectangleShape13;
    RectangleControl* RectangleShape7;
    RectangleControl* RectangleShape6;
    RectangleControl* RectangleShape8;
    RectangleControl* RectangleShape9;
    RectangleControl* RectangleShape10;
    FieldControl* fldName;
    FieldControl* fldPlatform;
    FieldControl* fldPaymentGateway;
    FieldControl* fldCost;
    FieldControl* fldType;
    FieldControl* fldBillingCycle;
    FieldControl* fldLastPaymentDate;
    RectangleControl* RectangleShape17;
    FieldControl* fldAutoRenews;
    FieldControl* fldExpires;

    // Page footer, in drawing order.
    PageNumberLabelControl* PageNumberLabel1;
    LabelControl* lblPage;
};
