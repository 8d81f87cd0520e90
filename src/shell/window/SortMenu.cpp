/*
 * Keeps a Sort By menu in step with a table that can also be sorted from its header. Nothing is
 * stored about the sort: each opening rebuilds the items from the header's indicator, and choosing
 * a column or an order ends in the view's own sortByColumn, which moves that indicator. Until
 * Follow has been given a list, the menu opens empty.
 */
#include "SortMenu.h"

#include <QActionGroup>
#include <QHeaderView>
#include <QTableView>

SortMenu::SortMenu(QWidget* parent)
    : QMenu(tr("Sort By"), parent), columns_(new QActionGroup(this)), orders_(new QActionGroup(this)),
      ascending_(orders_->addAction(tr("Ascending"))), descending_(orders_->addAction(tr("Descending")))
{
    ascending_->setCheckable(true);
    descending_->setCheckable(true);
    ascending_->setChecked(true);
    connect(this, &QMenu::aboutToShow, this, &SortMenu::fill);
    connect(columns_, &QActionGroup::triggered, this, [this](QAction* column) {
        sortBy(column->data().toInt(), descending_->isChecked() ? Qt::DescendingOrder : Qt::AscendingOrder);
    });
    connect(orders_, &QActionGroup::triggered, this, [this](QAction* order) {
        // A negative section means the list is in no column's order.
        const int sorted = list_ ? list_->horizontalHeader()->sortIndicatorSection() : -1;
        // Without a sorted column the order waits for the column to be chosen.
        if (sorted >= 0)
            sortBy(sorted, order == descending_ ? Qt::DescendingOrder : Qt::AscendingOrder);
    });
}

void SortMenu::Follow(QTableView* list)
{
    list_ = list;
}

void SortMenu::fill()
{
    // The column actions belong to the group, so clear() alone would leave them alive there, and
    // each opening would add another set. The two order actions belong to their own group, so they
    // outlive clear() and are added again below.
    for (QAction* column : columns_->actions())
        delete column;
    clear();
    if (!list_)
        return;
    const QHeaderView* header = list_->horizontalHeader();
    const int sorted = header->sortIndicatorSection();
    for (int column = 0; column < list_->model()->columnCount(); ++column) {
        QAction* action = columns_->addAction(list_->model()->headerData(column, Qt::Horizontal).toString());
        action->setCheckable(true);
        action->setData(column);
        action->setChecked(column == sorted);
        addAction(action);
    }
    addSeparator();
    (sorted >= 0 && header->sortIndicatorOrder() == Qt::DescendingOrder ? descending_ : ascending_)->setChecked(true);
    addAction(ascending_);
    addAction(descending_);
}

void SortMenu::sortBy(int column, Qt::SortOrder order)
{
    if (list_)
        list_->sortByColumn(column, order);
}
