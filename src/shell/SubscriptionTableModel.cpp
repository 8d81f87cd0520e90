#include "SubscriptionTableModel.h"

#include <algorithm>
#include <cstdint>

namespace {

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

unsigned char folded(unsigned char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

// Case-insensitive for ASCII, byte order (that is code-point order) for the rest.
bool lessText(std::string_view a, std::string_view b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char ca = folded(static_cast<unsigned char>(a[i]));
        const unsigned char cb = folded(static_cast<unsigned char>(b[i]));
        if (ca != cb)
            return ca < cb;
    }
    return a.size() < b.size();
}

}  // namespace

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
    return toQString(rows_[static_cast<std::size_t>(row)]->field(static_cast<std::size_t>(column)));
}

QVariant SubscriptionTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return CellText(index.row(), index.column());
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
    // Each key is taken out once, with its first bytes folded into two numbers, so most
    // comparisons of a million rows never touch the scattered record texts.
    struct SortKey {
        std::uint64_t prefix[2];
        std::string_view text;
        int row;
    };
    std::vector<SortKey> keys(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        SortKey& key = keys[i];
        key.text = rows_[i]->field(static_cast<std::size_t>(column));
        key.row = static_cast<int>(i);
        for (std::size_t word = 0; word < 2; ++word) {
            key.prefix[word] = 0;
            for (std::size_t byte = 0; byte < 8; ++byte) {
                const std::size_t at = word * 8 + byte;
                const unsigned char c = at < key.text.size() ? folded(static_cast<unsigned char>(key.text[at])) : 0;
                key.prefix[word] = (key.prefix[word] << 8) | c;
            }
        }
    }
    auto less = [](const SortKey& a, const SortKey& b) {
        if (a.prefix[0] != b.prefix[0])
            return a.prefix[0] < b.prefix[0];
        if (a.prefix[1] != b.prefix[1])
            return a.prefix[1] < b.prefix[1];
        return lessText(a.text, b.text);
    };
    if (order == Qt::AscendingOrder)
        std::stable_sort(keys.begin(), keys.end(), less);
    else
        std::stable_sort(keys.begin(), keys.end(), [&less](const SortKey& a, const SortKey& b) { return less(b, a); });
    std::vector<int> permutation(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        permutation[i] = keys[i].row;
    std::vector<SortKey>().swap(keys);

    RecordList sorted;
    sorted.reserve(rows_.size());
    std::vector<int> newRowOf(rows_.size());
    for (std::size_t newRow = 0; newRow < permutation.size(); ++newRow) {
        sorted.push_back(std::move(rows_[static_cast<std::size_t>(permutation[newRow])]));
        newRowOf[static_cast<std::size_t>(permutation[newRow])] = static_cast<int>(newRow);
    }
    rows_ = std::move(sorted);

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

void SubscriptionTableModel::RemoveRecord(const RecordPtr& record)
{
    for (auto row = std::find(rows_.begin(), rows_.end(), record); row != rows_.end();
         row = std::find(row, rows_.end(), record)) {
        const int index = static_cast<int>(row - rows_.begin());
        beginRemoveRows({}, index, index);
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

void SubscriptionTableModel::RecordsChanged()
{
    if (rows_.empty())
        return;
    emit dataChanged(index(0, 0), index(static_cast<int>(rows_.size()) - 1, static_cast<int>(headers_.size()) - 1));
}

void SubscriptionTableModel::RecordChanged(const RecordPtr& record)
{
    const int last = static_cast<int>(headers_.size()) - 1;
    for (std::size_t row = 0; row < rows_.size(); ++row)
        if (rows_[row] == record)
            emit dataChanged(index(static_cast<int>(row), 0), index(static_cast<int>(row), last));
}
