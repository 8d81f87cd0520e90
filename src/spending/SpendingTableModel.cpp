/*
 * Stores headings and rows for a view and answers its questions about them by role. The number of
 * headings sets the number of columns. SetRows replaces all rows at once, and both setters notify
 * attached views.
 */
#include "SpendingTableModel.h"

SpendingTableModel::SpendingTableModel(QStringList headings, QObject* parent)
    : QAbstractTableModel(parent), headings_(std::move(headings))
{
}

void SpendingTableModel::SetHeadings(QStringList headings)
{
    // Another number of headings means another number of columns, which views accept only through
    // a reset. With the same number a header notice is enough, and selection and scrolling stay.
    if (headings.size() != headings_.size()) {
        beginResetModel();
        headings_ = std::move(headings);
        endResetModel();
        return;
    }
    headings_ = std::move(headings);
    emit headerDataChanged(Qt::Horizontal, 0, static_cast<int>(headings_.size()) - 1);
}

void SpendingTableModel::SetRows(QList<Row> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int SpendingTableModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: a cell has no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int SpendingTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(headings_.size());
}

QVariant SpendingTableModel::data(const QModelIndex& index, int role) const
{
    // A row may be shorter than the headings; its missing cells stay blank.
    if (!index.isValid() || index.row() >= rows_.size() || index.column() >= rows_[index.row()].size())
        return {};
    const Cell& cell = rows_[index.row()][index.column()];
    switch (role) {
    case Qt::DisplayRole:
        return cell.text;
    case SortRole:
        return cell.sortValue;
    case Qt::DecorationRole:
        return cell.swatch.isValid() ? QVariant(cell.swatch) : QVariant();
    case Qt::TextAlignmentRole:
        // The type of the sort value decides the side: a double goes right, while anything else
        // keeps the view's default.
        if (cell.sortValue.typeId() == QMetaType::Double)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QVariant SpendingTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return headings_.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}
