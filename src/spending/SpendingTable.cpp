#include "SpendingTable.h"

#include "SpendingTableModel.h"

#include <QHeaderView>
#include <QSortFilterProxyModel>

#include <algorithm>

SpendingTable::SpendingTable(SpendingTableModel* figures, int sortColumn, const QString& accessibleName,
                             QWidget* parent, Qt::SortOrder order)
    : QTableView(parent)
{
    auto* sorted = new QSortFilterProxyModel(this);
    sorted->setSourceModel(figures);
    sorted->setSortRole(SpendingTableModel::SortRole);
    sorted->setSortCaseSensitivity(Qt::CaseInsensitive);
    setModel(sorted);
    setSortingEnabled(true);
    sortByColumn(sortColumn, order);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Nothing here is edited, so Tab goes on to the next control rather than through every cell.
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    setWordWrap(false);
    // One line of text with a little room above and below it.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The figures' columns change width with their texts.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &SpendingTable::fitFirstColumn);
    setAccessibleName(accessibleName);
}

void SpendingTable::SetMinimumRows(int rows)
{
    setMinimumHeight(horizontalHeader()->sizeHint().height() + rows * verticalHeader()->defaultSectionSize() +
                     2 * frameWidth());
}

void SpendingTable::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    fitFirstColumn();
}

void SpendingTable::fitFirstColumn()
{
    QHeaderView* header = horizontalHeader();
    if (header->count() == 0)
        return;
    int figures = 0;
    for (int column = 1; column < header->count(); ++column)
        figures += header->sectionSize(column);
    // Its texts may lose their ends to "…", but keep a dozen characters.
    const int least = std::min(std::max(sizeHintForColumn(0), header->sectionSizeHint(0)),
                               fontMetrics().averageCharWidth() * 12);
    const QHeaderView::ResizeMode mode =
        least + figures <= viewport()->width() ? QHeaderView::Stretch : QHeaderView::ResizeToContents;
    if (header->sectionResizeMode(0) != mode)
        header->setSectionResizeMode(0, mode);
}
