#pragma once

#include "SpendingFigures.h"

#include <QChartView>

class QPieSeries;

// The yearly cost of each group as a ring, each slice in the colour of its row in the table
// beside it, which names it. Its colours follow the palette.
class DonutChart : public QChartView {
    Q_OBJECT
public:
    explicit DonutChart(QWidget* parent = nullptr);

    void Show(const std::vector<SpendingFigures::Group>& groups, const QString& currency);
    QPieSeries* Series() const { return series_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyColours();

    QPieSeries* series_;
};
