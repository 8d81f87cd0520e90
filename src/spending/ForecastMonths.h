#pragma once

#include <QStringList>

class SpendingForecast;

// The forecast's months as the chart's axis and its table name them, "Dec 2026", the first first.
QStringList ForecastMonths(const SpendingForecast& forecast);
