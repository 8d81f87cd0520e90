#pragma once

#include <QColor>

class QChartView;

// The charts' colours, taken from the palette so they read in a light theme and a dark one.
namespace ChartColours {

// The WCAG contrast ratio of two colours, from 1 to 21.
double Contrast(const QColor& a, const QColor& b);

// The colour of the index-th bar set or slice: a run of distinct hues, each made lighter or
// darker until it stands at least 3:1 from the background.
QColor Series(int index, const QColor& background);

// The chart's background, texts, grid and legend from the view's palette.
void Style(QChartView& view);

}  // namespace ChartColours
