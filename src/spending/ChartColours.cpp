/*
 * Works out colours that stay readable on the palette's window colour. Series takes a fixed hue
 * and moves it towards white or black until Contrast, which compares the luminance of two colours,
 * is high enough. Style paints the chart's surroundings from the same palette, with lines mixed
 * from background and text.
 */
#include "ChartColours.h"

#include <QAbstractAxis>
#include <QChart>
#include <QChartView>
#include <QLegend>

#include <algorithm>
#include <array>
#include <cmath>

namespace ChartColours {

namespace {

constexpr double ShapeContrast = 3;

// Each channel is made linear before weighting, and the weights add up to 1, so black gives 0 and
// white gives 1.
double luminance(const QColor& colour)
{
    auto channel = [](double share) {
        return share <= 0.04045 ? share / 12.92 : std::pow((share + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

QColor between(const QColor& from, const QColor& to, double share)
{
    const QColor a = from.toRgb(), b = to.toRgb();
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * share),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * share),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * share));
}

}  // namespace

double Contrast(const QColor& a, const QColor& b)
{
    const double first = luminance(a), second = luminance(b);
    // The order of the arguments does not matter. White against black gives (1 + 0.05) / (0 +
    // 0.05) = 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor Series(int index, const QColor& background)
{
    // Mid-light hues, most of which already stand 3:1 from both white and near-black.
    static constexpr std::array<QRgb, 10> hues{0x2f7fc1, 0xd55e00, 0x3a9a5b, 0x9b59b6, 0xb8770b,
                                               0x1b998b, 0xd6457a, 0x7a7f2a, 0x6a6ad8, 0x808080};
    // At a luminance of 0.18 white and black contrast about equally: 1.05 / 0.23 and 0.23 / 0.05
    // are both near 4.6. The chosen end can therefore always reach 3.
    const QColor target = luminance(background) < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
    // Index 10 starts the hues again from the first.
    const QColor hue = QColor::fromRgb(hues[static_cast<std::size_t>(index) % hues.size()]);
    QColor colour = hue;
    // Each step mixes from the original hue, not from the last result, so the shares do not
    // compound and the colour moves no further than it must.
    for (double share = 0.1; Contrast(colour, background) < ShapeContrast && share <= 1; share += 0.1)
        colour = between(hue, target, share);
    return colour;
}

void Style(QChartView& view)
{
    const QPalette& palette = view.palette();
    const QColor background = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    view.setBackgroundBrush(background);
    QChart* chart = view.chart();
    chart->setBackgroundBrush(background);
    chart->setBackgroundPen(Qt::NoPen);
    chart->setTitleBrush(text);
    chart->legend()->setLabelColor(text);
    chart->legend()->setBrush(Qt::NoBrush);
    chart->legend()->setPen(Qt::NoPen);
    for (QAbstractAxis* axis : chart->axes()) {
        axis->setLabelsColor(text);
        axis->setTitleBrush(text);
        axis->setLinePenColor(between(background, text, 0.5));
        axis->setGridLineColor(between(background, text, 0.2));
    }
}

}  // namespace ChartColours
