#pragma once

#include <QTableView>

class SpendingTableModel;

// How the spending window shows a table of figures: sorted by a column, largest first unless
// told, and sortable by any; whole rows selected, nothing edited; one line a row; the first
// column takes the room the figures leave, and where that is less than a dozen characters, as
// much as its texts need, the table then scrolling sideways. Tab leaves it; the arrows go from
// cell to cell.
class SpendingTable : public QTableView {
public:
    SpendingTable(SpendingTableModel* figures, int sortColumn, const QString& accessibleName, QWidget* parent,
                  Qt::SortOrder order = Qt::DescendingOrder);

    // However small the window, room for this many rows under the headings.
    void SetMinimumRows(int rows);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitFirstColumn();
};
