#pragma once

#include <QMenu>

class QActionGroup;
class QTableView;

// View ▸ Sort By: the list's columns and an order, the keyboard's way to what a click on a
// column header does. It shows the column and order the list is sorted by, whichever way the
// sort was chosen.
class SortMenu : public QMenu {
    Q_OBJECT
public:
    explicit SortMenu(QWidget* parent = nullptr);

    // The list it sorts; its columns are read each time the menu opens.
    void Follow(QTableView* list);

private:
    void fill();
    void sortBy(int column, Qt::SortOrder order);

    QTableView* list_ = nullptr;
    QActionGroup* columns_;
    QActionGroup* orders_;
    QAction* ascending_;
    QAction* descending_;
};
