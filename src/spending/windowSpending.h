#pragma once

#include "Clock.h"
#include "SpendingFigures.h"

#include <QWidget>

#include <functional>

class BreakdownPanel;
class ForecastChart;
class ForecastTableModel;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class SpendingTableModel;
class SubscriptionBook;

// Where the money goes: what the subscriptions cost a month and a year, what was paid in the
// last 12 months, the next 12 months
// by Type, the yearly cost by Type and by Payment Gateway, and the subscriptions by yearly
// cost, all in one currency, which the user chooses when the list has several. A side window
// that follows the book as it changes; Escape and Ctrl+W close it. Each chart's figures are
// also in a table, which the keyboard and screen readers reach; the charts take no focus.
class windowSpending : public QWidget {
    Q_OBJECT
public:
    // Asks where to save the chart, proposing a name; an empty text when the user cancels.
    using ChooseFile = std::function<QString(const QString& proposedName)>;
    using Tell = std::function<void(const QString& text)>;

    windowSpending(const SubscriptionBook& book, const Clock& clock, ChooseFile chooseChartFile, Tell tell,
                   QWidget* parent = nullptr);

    const SpendingFigures& Figures() const { return figures_; }
    // Computes the figures again from the book, as every change of the book does, in the
    // chosen currency while the list still has it, else in the list's first.
    void Refresh();
    // Asks where to, and writes the forecast chart there, a PNG image or an SVG picture.
    void SaveChart();

    QLabel* lblMonthly;
    QLabel* lblYearly;
    QLabel* lblPaidLastYear;  // what was paid in the twelve months up to today
    QLabel* lblCounts;
    QLabel* lblCurrency;
    QComboBox* cmbCurrency;  // shown only when the list has more than one currency
    QLabel* lblHeadlineNote;
    QLabel* lblOtherCurrency;
    QLabel* lblLeftOut;
    ForecastChart* forecastChart;
    QPushButton* btnSaveChart;
    QTableView* tableForecast;  // the chart's figures, a row a month
    BreakdownPanel* breakdown;
    QTableView* tableSubscriptions;

private:
    void createControls();
    void chooseCurrency(int index);
    void showCurrencies();
    void showNotes();
    void showSubscriptions();

    const SubscriptionBook& book_;
    const Clock& clock_;
    ChooseFile chooseChartFile_;
    Tell tell_;
    SpendingFigures figures_;
    std::string chosenCurrency_;  // the user's choice; empty for the list's first
    ForecastTableModel* forecastModel_;
    SpendingTableModel* subscriptionsModel_;
};
