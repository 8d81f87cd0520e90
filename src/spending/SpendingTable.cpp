/*
 * Puts a sorting proxy between the figures and the view, so that sorting reorders what is shown
 * and leaves the model's rows as they were. Row numbers in this table are therefore the proxy's
 * and must be mapped before use on the model.
 */
#include "SpendingTable.h"

#include "SpendingTableModel.h"

#include <QHeaderView>
#include <QSortFilterProxyModel>

SpendingTable::SpendingTable(SpendingTableModel* figures, int sortColumn, const QString& accessibleName,
                             QWidget* parent)
    : QTableView(parent)
{
    auto* sorted = new QSortFilterProxyModel(this);
    sorted->setSourceModel(figures);
    // Sorting on the display text would put "$1,000.00" before "$9.00".
    sorted->setSortRole(SpendingTableModel::SortRole);
    sorted->setSortCaseSensitivity(Qt::CaseInsensitive);
    setModel(sorted);
    setSortingEnabled(true);
    sortByColumn(sortColumn, Qt::DescendingOrder);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    setWordWrap(false);
    // One line of text with a little room above and below it.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Set after the line above, which applies to every column and would undo it.
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    setAccessibleName(accessibleName);
}
