/*
 * Labels each month from its start date in the C locale, so the names stay English whatever the
 * user's locale.
 */
#include "ForecastMonths.h"

#include "SpendingForecast.h"

#include <QDate>
#include <QLocale>

QStringList ForecastMonths(const SpendingForecast& forecast)
{
    QStringList months;
    for (int month = 0; month < SpendingForecast::Months; ++month) {
        const CalendarDate start = forecast.MonthStart(month);
        months.append(QLocale::c().toString(QDate(start.year, start.month, 1), QStringLiteral("MMM yyyy")));
    }
    return months;
}
