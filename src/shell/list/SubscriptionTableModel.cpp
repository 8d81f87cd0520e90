/*
 * Answers the views' requests for cells, headings and marks from a list of record pointers and a
 * list of headings. Text and due marks are worked out at each request and not stored, so a record
 * rewritten in place shows its new text as soon as dataChanged makes the views ask again. Changes
 * to the rows or columns are wrapped in Qt's paired notifications, which keep selections and
 * persistent indexes in step.
 */
#include "SubscriptionTableModel.h"

#include "DueMarkIcon.h"
#include "Fields.h"
#include "ReportSnapshot.h"
#include "RowSort.h"
#include "SubscriptionExtras.h"

#include <QFont>

#include <algorithm>

SubscriptionTableModel::SubscriptionTableModel(const QStringList& headers, QObject* parent)
    : QAbstractTableModel(parent), headers_(headers)
{
}

int SubscriptionTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int SubscriptionTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QString SubscriptionTableModel::CellText(int row, int column) const
{
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size() || column < 0 || column >= headers_.size())
        return {};
    const SubscriptionRecord& record = *rows_[static_cast<std::size_t>(row)];
    const auto key = static_cast<std::size_t>(column);
    // Notes, payments and the like live in the Details window, not in a column.
    if (key >= Field::Count && SubscriptionExtras::IsExtension(record, key))
        return {};
    return ReportSnapshot::ShownText(record.field(key));
}

QVariant SubscriptionTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return CellText(index.row(), index.column());
    case Qt::DecorationRole:
        if (index.column() != 0)
            return {};
        // The kind is also the icon's place in icons_, which SetDueMarks fills before Mark can
        // look at a record.
        if (const DueMark::Kind kind = Mark(index.row()).kind; kind != DueMark::Kind::None)
            return icons_[static_cast<std::size_t>(kind)];
        return {};
    case Qt::FontRole: {
        // Unlike the icon, the font goes to every column; an empty answer leaves the view's own
        // font.
        if (Mark(index.row()).kind != DueMark::Kind::Overdue)
            return {};
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
        const std::string words = Mark(index.row()).Describe();
        return words.empty() ? QVariant() : QVariant(QString::fromStdString(words));
    }
    default:
        return {};
    }
}

DueMark SubscriptionTableModel::Mark(int row) const
{
    // The day count starts at -1, so no record is measured against a today_ nobody has set.
    if (dueSoonDays_ < 0 || row < 0 || static_cast<std::size_t>(row) >= rows_.size())
        return {};
    return DueMark::Of(*rows_[static_cast<std::size_t>(row)], today_, dueSoonDays_);
}

void SubscriptionTableModel::SetDueMarks(CalendarDate today, int dueSoonDays)
{
    // The four icons are made together on the first call, so the DueSoon one being null stands for
    // all.
    if (icons_[static_cast<std::size_t>(DueMark::Kind::DueSoon)].isNull())
        for (const DueMark::Kind kind : {DueMark::Kind::DueSoon, DueMark::Kind::CancelBy, DueMark::Kind::Overdue,
                                         DueMark::Kind::Ended})
            icons_[static_cast<std::size_t>(kind)] = DueMarkIcon::For(kind);
    if (today == today_ && dueSoonDays == dueSoonDays_)
        return;
    today_ = today;
    dueSoonDays_ = dueSoonDays;
    // An empty list has no last row to name: the bottom index would be at row -1. The roles leave
    // out the text, which a new date does not alter.
    if (!rows_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                         {Qt::DecorationRole, Qt::FontRole, Qt::ToolTipRole, Qt::AccessibleDescriptionRole});
}

QVariant SubscriptionTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return section >= 0 && section < headers_.size() ? headers_.at(section) : QVariant();
}

Qt::ItemFlags SubscriptionTableModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void SubscriptionTableModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= headers_.size() || rows_.size() < 2)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const std::vector<int> permutation =
        RowSort::SortedPositions(rows_, static_cast<std::size_t>(column), order == Qt::DescendingOrder);

    RecordList sorted;
    sorted.reserve(rows_.size());
    // newRowOf turns the permutation round, from old row to new. With rows A, B, C and permutation
    // {2, 0, 1} the list becomes C, A, B and newRowOf {1, 2, 0}, so an index on A moves from row 0
    // to row 1.
    std::vector<int> newRowOf(rows_.size());
    for (std::size_t newRow = 0; newRow < permutation.size(); ++newRow) {
        // Moving the pointers out works only because the permutation names each old row once.
        sorted.push_back(std::move(rows_[static_cast<std::size_t>(permutation[newRow])]));
        newRowOf[static_cast<std::size_t>(permutation[newRow])] = static_cast<int>(newRow);
    }
    rows_ = std::move(sorted);

    // Read after layoutAboutToBeChanged, since views may create persistent indexes in answer to
    // it.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before)
        after.append(this->index(newRowOf[static_cast<std::size_t>(index.row())], index.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void SubscriptionTableModel::AppendRows(RecordList::const_iterator first, RecordList::const_iterator last)
{
    if (first == last)
        return;
    const int start = static_cast<int>(rows_.size());
    // Both ends count: 3 records added to 10 rows are announced as rows 10 to 12. An empty range
    // would end before it starts, hence the early return.
    beginInsertRows({}, start, start + static_cast<int>(last - first) - 1);
    rows_.insert(rows_.end(), first, last);
    endInsertRows();
}

void SubscriptionTableModel::SetRows(RecordList rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void SubscriptionTableModel::InsertRecord(int row, const RecordPtr& record)
{
    // A row below zero goes to the top and one past the end is appended.
    row = std::clamp(row, 0, static_cast<int>(rows_.size()));
    beginInsertRows({}, row, row);
    rows_.insert(rows_.begin() + row, record);
    endInsertRows();
}

void SubscriptionTableModel::RemoveRecord(const RecordPtr& record)
{
    for (auto row = std::find(rows_.begin(), rows_.end(), record); row != rows_.end();
         row = std::find(row, rows_.end(), record)) {
        const int index = static_cast<int>(row - rows_.begin());
        beginRemoveRows({}, index, index);
        // erase returns the row after the removed one, where the search goes on, so neighbouring
        // duplicates are found too.
        row = rows_.erase(row);
        endRemoveRows();
    }
}

void SubscriptionTableModel::Clear()
{
    beginResetModel();
    RecordList().swap(rows_);  // gives the memory back, not only the elements
    endResetModel();
}

void SubscriptionTableModel::WidenTo(int count)
{
    if (count <= headers_.size())
        return;
    beginInsertColumns({}, static_cast<int>(headers_.size()), count - 1);
    while (headers_.size() < count)
        headers_.append(QString());
    endInsertColumns();
}

void SubscriptionTableModel::SetColumnCount(int count)
{
    // An equal count goes this way too and changes nothing, so the removal below has at least one
    // column to announce: cutting 10 columns to 8 removes 8 to 9.
    if (count >= headers_.size()) {
        WidenTo(count);
        return;
    }
    beginRemoveColumns({}, count, static_cast<int>(headers_.size()) - 1);
    headers_.resize(count);
    endRemoveColumns();
}

void SubscriptionTableModel::RecordsChanged()
{
    if (rows_.empty())
        return;
    emit dataChanged(index(0, 0), index(static_cast<int>(rows_.size()) - 1, static_cast<int>(headers_.size()) - 1));
}

void SubscriptionTableModel::RecordChanged(const RecordPtr& record)
{
    const int last = static_cast<int>(headers_.size()) - 1;
    // The search goes on after a match, as the same record may stand in several rows.
    for (std::size_t row = 0; row < rows_.size(); ++row)
        if (rows_[row] == record)
            emit dataChanged(index(static_cast<int>(row), 0), index(static_cast<int>(row), last));
}
