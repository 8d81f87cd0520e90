#include "ReportFont.h"

QFont ReportFont::ToQFont() const
{
    QFont font(family);
    // No style hint: with one, a family the system lacks becomes the generic sans-serif face,
    // where without it the system's own stand-in is taken (Liberation Sans or Arial for
    // Helvetica), which has the same widths, so texts fit as the report was laid out for.
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}
