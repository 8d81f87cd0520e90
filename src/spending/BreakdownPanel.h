#pragma once

#include "SpendingFigures.h"

#include <QWidget>

class DonutChart;
class QLabel;
class QTabBar;
class QTableView;
class SpendingTableModel;

// The yearly cost by Type or by Payment Gateway, as the tabs choose: a ring chart and a
// sortable table of group, yearly cost and share, with a caption on how yearly cost is counted.
class BreakdownPanel : public QWidget {
    Q_OBJECT
public:
    enum Tab { ByType, ByGateway };

    explicit BreakdownPanel(QWidget* parent = nullptr);

    void Show(const SpendingFigures& figures);

    QTabBar* Tabs() const { return tabs_; }
    DonutChart* Donut() const { return donut_; }
    QTableView* Table() const { return table_; }
    QLabel* Caption() const { return caption_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void showChosen();

    QTabBar* tabs_;
    DonutChart* donut_;
    SpendingTableModel* model_;
    QTableView* table_;
    QLabel* caption_;
    std::vector<SpendingFigures::Group> byType_;
    std::vector<SpendingFigures::Group> byGateway_;
    QString currency_;
};
