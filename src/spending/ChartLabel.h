#pragma once

#include <QString>

// A text as a chart label that shows it as written. Qt Charts reads every label of its
// legend, axes and slices as rich text, so a Type such as <img src="x.png"> would load a
// picture from the working folder and <b>Bill</b> would turn bold.
QString ChartLabel(const QString& text);
