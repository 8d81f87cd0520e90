#pragma once

#include "SpendingFigures.h"

#include <QWidget>

class DonutChart;
class QLabel;
class QTabBar;
class QTableView;
class SpendingTableModel;

// The yearly cost by Type or by Payment Gateway, as the tabs choose: under a heading that
// names the table, a ring chart and a sortable table of group, yearly cost and share, with a
// caption on how yearly cost is counted.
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

    // The caption's lines follow the width, which the window's layout cannot ask of a panel
    // without fixing its height at what the tables would like: see resizeEvent.
    bool hasHeightForWidth() const override { return false; }

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showChosen();

    SpendingTableModel* model_;
    QTabBar* tabs_;
    DonutChart* donut_;
    QTableView* table_;
    QLabel* caption_;
    std::vector<SpendingFigures::Group> byType_;
    std::vector<SpendingFigures::Group> byGateway_;
    QString currency_;
};
