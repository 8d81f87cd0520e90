#include "ForecastChart.h"

#include "ChartColours.h"
#include "ChartLabel.h"
#include "ForecastMonths.h"
#include "MoneyText.h"
#include "PlainTextToolTip.h"
#include "SpendingForecast.h"
#include "TakeNoFocus.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLocale>
#include <QStackedBarSeries>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>

ForecastChart::ForecastChart(QWidget* parent)
    : QChartView(new QChart, parent), series_(new QStackedBarSeries), monthAxis_(new QBarCategoryAxis),
      amountAxis_(new QValueAxis)
{
    setRenderHint(QPainter::Antialiasing);
    QChart* shown = chart();
    shown->setAnimationOptions(QChart::NoAnimation);
    shown->setBackgroundRoundness(0);
    shown->setMargins(QMargins(4, 4, 4, 4));
    // The padding Qt Charts puts around the whole chart, under the legend too, goes to the bars.
    shown->layout()->setContentsMargins(0, 0, 0, 0);
    shown->addSeries(series_);
    shown->addAxis(monthAxis_, Qt::AlignBottom);
    shown->addAxis(amountAxis_, Qt::AlignLeft);
    series_->attachAxis(monthAxis_);
    series_->attachAxis(amountAxis_);
    // Amounts grouped in thousands, "$1,000", as the window's other amounts.
    shown->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    shown->setLocalizeNumbers(true);
    shown->legend()->setAlignment(Qt::AlignBottom);
    connect(shown, &QChart::plotAreaChanged, this, &ForecastChart::fitAmountAxis);
    setAccessibleName(tr("The next 12 months by type"));
    // A picture: the keyboard and screen readers take its figures from the table under it.
    setAccessibleDescription(tr("The table below holds the same figures."));
    TakeNoFocus(*this);
    connect(series_, &QAbstractBarSeries::hovered, this, [this](bool over, int month, QBarSet* set) {
        if (over && set)
            QToolTip::showText(QCursor::pos(), PlainTextToolTip(BarText(month, *set)), this);
        else
            QToolTip::hideText();
    });
    applyColours();
}

void ForecastChart::Show(const SpendingForecast& forecast, const QString& currency)
{
    currency_ = currency;
    amountAxis_->setLabelFormat(currency + QStringLiteral("%.0f"));
    months_ = ForecastMonths(forecast);
    series_->clear();
    types_.clear();
    for (std::size_t type = 0; type < forecast.Types().size(); ++type) {
        types_.append(QString::fromStdString(forecast.Types()[type]));
        auto* set = new QBarSet(ChartLabel(types_.back()));
        for (int month = 0; month < SpendingForecast::Months; ++month)
            set->append(forecast.Amount(month, type));
        series_->append(set);
    }
    // Month over year, so that twelve of them fit side by side in a narrow window or a large font.
    QStringList twoLines;
    for (const QString& month : months_)
        twoLines.append(ChartLabel(month).replace(QLatin1Char(' '), QStringLiteral("<br>")));
    monthAxis_->setCategories(twoLines);
    highest_ = 0;
    for (int month = 0; month < SpendingForecast::Months; ++month)
        highest_ = std::max(highest_, forecast.MonthTotal(month));
    amountLines_ = 0;
    fitAmountAxis();
    applyColours();
}

QString ForecastChart::BarText(int month, const QBarSet& set) const
{
    const QList<QBarSet*> sets = series_->barSets();
    // The set is found by its address. One that is not in the series gives the position past the
    // end, for which value() returns an empty text instead of failing.
    const QString type = types_.value(std::find(sets.begin(), sets.end(), &set) - sets.begin());
    return tr("%1 · %2: %3").arg(months_.value(month), type, MoneyText(set.at(month), currency_));
}

void ForecastChart::fitAmountAxis()
{
    // No more lines than the plot's height has room for their labels, which Qt Charts would
    // otherwise cut to "..." in a large font or a short window.
    const int lineHeight = QFontMetrics(amountAxis_->labelsFont()).height() * 2;
    const int lines = std::clamp(static_cast<int>(chart()->plotArea().height()) / lineHeight + 1, 2, 5);
    if (lines == amountLines_)
        return;
    amountLines_ = lines;
    amountAxis_->setRange(0, highest_ > 0 ? highest_ : 100);
    amountAxis_->setTickCount(lines);
    amountAxis_->applyNiceNumbers();
}

void ForecastChart::changeEvent(QEvent* event)
{
    QChartView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyColours();
}

void ForecastChart::applyColours()
{
    ChartColours::Style(*this);
    const QColor background = palette().color(QPalette::Window);
    const QList<QBarSet*> sets = series_->barSets();
    for (int index = 0; index < sets.size(); ++index) {
        sets[index]->setColor(ChartColours::Series(index, background));
        // A thin line of the background keeps the stacked parts apart.
        sets[index]->setBorderColor(background);
    }
}
