/*
 * Draws the groups as slices of a single pie series with a hole in it, and tells a slice's figures
 * in a tooltip while the mouse is over it. Show rebuilds the slices from scratch; applyColours
 * then paints whatever slices exist by their position, so a palette change needs no new figures.
 */
#include "DonutChart.h"

#include "ChartColours.h"
#include "ChartLabel.h"
#include "MoneyText.h"
#include "PlainTextToolTip.h"
#include "TakeNoFocus.h"

#include <QChart>
#include <QCursor>
#include <QEvent>
#include <QLegend>
#include <QPieSeries>
#include <QPieSlice>
#include <QToolTip>

DonutChart::DonutChart(QWidget* parent) : QChartView(new QChart, parent), series_(new QPieSeries)
{
    setRenderHint(QPainter::Antialiasing);
    QChart* shown = chart();
    shown->setAnimationOptions(QChart::NoAnimation);
    shown->setBackgroundRoundness(0);
    shown->setMargins(QMargins(0, 0, 0, 0));
    shown->legend()->hide();
    // Both sizes are fractions of the plot area: in a square one of 200 pixels the ring is 180
    // across and its hole 100, which leaves a band 40 wide.
    series_->setHoleSize(0.5);
    series_->setPieSize(0.9);
    shown->addSeries(series_);
    setAccessibleName(tr("Yearly cost by group as a ring"));
    // A picture: the keyboard and screen readers take its figures from the table beside it.
    setAccessibleDescription(tr("The table beside it holds the same figures."));
    TakeNoFocus(*this);
    applyColours();
}

void DonutChart::Show(const std::vector<SpendingFigures::Group>& groups, const QString& currency)
{
    // Clearing deletes the old slices and with them their hover connections, so no handler is left
    // holding a pointer to a slice that is gone.
    series_->clear();
    for (const SpendingFigures::Group& group : groups) {
        const QString name = QString::fromStdString(group.name);
        QPieSlice* slice = series_->append(ChartLabel(name), group.yearlyCost);
        const QString words = PlainTextToolTip(tr("%1: %2 a year (%3%)")
                                                   .arg(name, MoneyText(group.yearlyCost, currency))
                                                   .arg(group.share, 0, 'f', 1));
        // The text is captured by value, since the groups it was made from need not outlive this
        // call.
        connect(slice, &QPieSlice::hovered, this, [this, slice, words](bool over) {
            slice->setExploded(over);
            if (over)
                QToolTip::showText(QCursor::pos(), words, this);
            else
                QToolTip::hideText();
        });
    }
    // The slices just made have no colours of their own yet.
    applyColours();
}

void DonutChart::changeEvent(QEvent* event)
{
    QChartView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyColours();
}

void DonutChart::applyColours()
{
    ChartColours::Style(*this);
    const QColor background = palette().color(QPalette::Window);
    const QList<QPieSlice*> slices = series_->slices();
    for (int index = 0; index < slices.size(); ++index) {
        slices[index]->setColor(ChartColours::Series(index, background));
        slices[index]->setBorderColor(background);
    }
}
