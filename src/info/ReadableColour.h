#pragma once

#include <QColor>

// Colours chosen by the theme, made to stand out from what they are drawn on.
namespace ReadableColour {

// By the WCAG formula: from 1 (the same) to 21 (black on white).
double Contrast(const QColor& a, const QColor& b);

// `wanted`, moved towards `fallback` as far as it takes to reach `contrast` on `background`;
// `fallback` itself when no mix does.
QColor Towards(const QColor& wanted, const QColor& fallback, const QColor& background, double contrast);

}  // namespace ReadableColour
