#pragma once

#include <QChartView>
#include <QString>
#include <QStringList>

class QBarCategoryAxis;
class QBarSet;
class QStackedBarSeries;
class QValueAxis;
class SpendingForecast;

// The coming twelve months as stacked bars, one bar set per Type, with the month, the Type
// and the amount under the pointer. Its colours follow the palette.
class ForecastChart : public QChartView {
    Q_OBJECT
public:
    explicit ForecastChart(QWidget* parent = nullptr);

    // The amounts are in `currency`, which the axis and the pointer's texts put before them.
    void Show(const SpendingForecast& forecast, const QString& currency);

    QStackedBarSeries* Series() const { return series_; }
    // "Dec 2026", the first month first.
    const QStringList& Months() const { return months_; }
    // What the pointer over a bar shows: "Dec 2026 · Streaming: €123.45".
    QString BarText(int month, const QBarSet& set) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyColours();
    void fitAmountAxis();

    QStackedBarSeries* series_;
    QBarCategoryAxis* monthAxis_;
    QValueAxis* amountAxis_;
    QStringList months_;
    QStringList types_;  // as written, in the order of the bar sets, whose labels are escaped
    QString currency_;
    double highest_ = 0;  // the dearest month's total
    int amountLines_ = 0;  // the amount axis's lines the plot had room for at the last fit
};
