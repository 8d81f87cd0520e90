/*
 * Weighs two colours by their luminance, and mixes a wanted colour towards a fallback in tenths
 * until it contrasts enough with its background.
 */
#include "ReadableColour.h"

#include <algorithm>
#include <cmath>

namespace ReadableColour {

namespace {

double Luminance(const QColor& colour)
{
    // Undoes the sRGB curve, since luminance adds up linear light: near black it is a straight
    // line, above that a power.
    auto channel = [](float value) {
        return value <= 0.04045f ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

}  // namespace

double Contrast(const QColor& a, const QColor& b)
{
    const double first = Luminance(a);
    const double second = Luminance(b);
    // The lighter goes on top, so argument order does not matter: white and black give 1.05 / 0.05
    // = 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor Towards(const QColor& wanted, const QColor& fallback, const QColor& background, double contrast)
{
    // Step 0 is `wanted` itself, so a colour that already contrasts enough keeps its hue.
    for (int step = 0; step <= 10; ++step) {
        const float share = step / 10.0f;
        const QColor mixed = QColor::fromRgbF(wanted.redF() + (fallback.redF() - wanted.redF()) * share,
                                              wanted.greenF() + (fallback.greenF() - wanted.greenF()) * share,
                                              wanted.blueF() + (fallback.blueF() - wanted.blueF()) * share);
        if (Contrast(mixed, background) >= contrast)
            return mixed;
    }
    return fallback;
}

}  // namespace ReadableColour
