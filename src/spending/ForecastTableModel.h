#pragma once

#include "SpendingTableModel.h"

class SpendingForecast;

// The forecast chart's figures as a table: a row a month, the first first, with the amount of
// each Type in the order of the chart's bar sets and the month's total.
class ForecastTableModel : public SpendingTableModel {
    Q_OBJECT
public:
    static constexpr int MonthColumn = 0;

    explicit ForecastTableModel(QObject* parent = nullptr);

    // The amounts are in `currency`, written as the chart's pointer texts write them.
    void Show(const SpendingForecast& forecast, const QString& currency);
};
