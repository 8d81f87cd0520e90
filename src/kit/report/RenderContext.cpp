/*
 * Scales report measures to device pixels; only boxes are also shifted by the band's origin.
 */
#include "RenderContext.h"

QRectF RenderContext::ToDevice(const QRectF& inches) const
{
    return {bandOrigin + inches.topLeft() * dotsPerInch, inches.size() * dotsPerInch};
}

double RenderContext::PointsToDevice(double points) const
{
    // At 600 dots per inch, 3 points become 25 pixels.
    return points * dotsPerInch / 72.0;
}
