#pragma once

#include <QString>

class QWidget;

// "Save Chart…": the chart as it is shown, as an SVG picture when the name ends in ".svg"
// and as a PNG image otherwise. Written through SafeWrite, so it throws SafeWrite::Failure.
namespace ChartFile {

void Write(const QString& path, QWidget& chart);

}  // namespace ChartFile
