/*
 * Turns a forecast into the headings and rows of the base table, replacing both on each Show.
 * Every cell pairs the text shown with the raw value it sorts by.
 */
#include "ForecastTableModel.h"

#include "ForecastMonths.h"
#include "MoneyText.h"
#include "SpendingForecast.h"

#include <QDate>

// Until the first Show there are no Type columns, only these two headings.
ForecastTableModel::ForecastTableModel(QObject* parent) : SpendingTableModel({tr("Month"), tr("Total")}, parent) {}

void ForecastTableModel::Show(const SpendingForecast& forecast, const QString& currency)
{
    QStringList headings{tr("Month")};
    for (const std::string& type : forecast.Types())
        headings.append(QString::fromStdString(type));
    headings.append(tr("Total"));

    const QStringList months = ForecastMonths(forecast);
    QList<Row> rows;
    for (int month = 0; month < SpendingForecast::Months; ++month) {
        const CalendarDate start = forecast.MonthStart(month);
        // By date, so that a sort by month keeps December before the January after it.
        Row row{{months[month], QDate(start.year, start.month, 1)}};
        // Same order as the headings above: the Type at index 0 lands in column 1, after the
        // month, and the total comes last.
        for (std::size_t type = 0; type < forecast.Types().size(); ++type) {
            const double amount = forecast.Amount(month, type);
            row.append({MoneyText(amount, currency), amount});
        }
        const double total = forecast.MonthTotal(month);
        row.append({MoneyText(total, currency), total});
        rows.append(std::move(row));
    }
    SetHeadings(std::move(headings));
    SetRows(std::move(rows));
}
