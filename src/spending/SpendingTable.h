#pragma once

#include <QTableView>

class SpendingTableModel;

// How the spending window shows a table of figures: sorted by a column, largest first, and
// sortable by any; whole rows selected, nothing edited; one line a row; the first column
// takes the room the figures leave.
class SpendingTable : public QTableView {
public:
    SpendingTable(SpendingTableModel* figures, int sortColumn, const QString& accessibleName, QWidget* parent);
};
