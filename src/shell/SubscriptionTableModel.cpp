/*
 * Holds the shared subscription records as table rows and answers the view's questions about their
 * text, due marks and headers. Rows are pointers to records, so sorting, adding and removing move
 * pointers and leave the records alone. Sorting reads one key per row, works out the new
 * positions, then moves the pointers and the view's persistent indexes together. Every change to
 * rows_ or headers_ is wrapped in the begin/end or layout signals Qt requires, because attached
 * views rely on them to stay in step.
 */
#include "SubscriptionTableModel.h"

#include "DateText.h"
#include "DueMarkIcon.h"
#include "Fields.h"
#include "Helpers.h"
#include "ReportSnapshot.h"

#include <QFont>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <type_traits>

namespace {

// Works on unsigned bytes so that those above 127, as in UTF-8 letters, compare as large values
// and pass through unchanged.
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
    // All shared bytes are equal, so the shorter text comes first: "Net" before "Netflix".
    return a.size() < b.size();
}

// A text with its first bytes folded into two numbers, so most comparisons of a million
// rows never touch the scattered record texts.
struct TextKey {
    // The first byte goes into the highest place, so comparing the numbers compares the texts byte
    // by byte. "Ab" becomes 0x61, 0x62 and six zero bytes; the zero padding puts a short text
    // before a longer one that begins with it.
    std::uint64_t prefix[2];
    // Only a view: the record that owns the text must outlive the key.
    std::string_view text;

    explicit TextKey(std::string_view cell) : text(cell)
    {
        for (std::size_t word = 0; word < 2; ++word) {
            prefix[word] = 0;
            for (std::size_t byte = 0; byte < 8; ++byte) {
                const std::size_t at = word * 8 + byte;
                const unsigned char c = at < text.size() ? folded(static_cast<unsigned char>(text[at])) : 0;
                prefix[word] = (prefix[word] << 8) | c;
            }
        }
    }

    bool operator<(const TextKey& other) const
    {
        if (prefix[0] != other.prefix[0])
            return prefix[0] < other.prefix[0];
        if (prefix[1] != other.prefix[1])
            return prefix[1] < other.prefix[1];
        // Equal prefixes settle only the first 16 bytes, so longer texts are compared in full
        // here.
        return lessText(text, other.text);
    }
};

// Gives every cell a key, so empty texts count as readable and come first in ascending order.
std::optional<TextKey> textKey(std::string_view cell)
{
    return TextKey(cell);
}

std::optional<double> amountKey(std::string_view cell)
{
    return Helpers::ReadAmount(cell);
}

// Year, month and day packed into one number that orders as the dates do.
std::optional<int> dateKey(std::string_view cell)
{
    const auto date = DateText::Read(cell, false);
    if (!date)
        return std::nullopt;
    // Month and day get two decimal digits each: 9 March 2024 becomes 20240309.
    return (date->year * 100 + date->month) * 100 + date->day;
}

// The records lie scattered in memory; asking for them some rows ahead cuts the time to read
// a million keys to about a third.
void prefetchAhead(const RecordList& rows, std::size_t row)
{
#if defined(__GNUC__) || defined(__clang__)
    // Two stages, because finding a text means reading its record first: the record is requested
    // 16 rows ahead, and its text 8 rows ahead, when the record should have arrived.
    if (row + 16 < rows.size())
        __builtin_prefetch(rows[row + 16].get());
    if (row + 8 < rows.size())
        __builtin_prefetch(rows[row + 8]->joined().data());
#else
    (void)rows;
    (void)row;
#endif
}

// The rows' positions in sorted order. Each key is read once; cells without one (unreadable,
// empty) follow all the others in both directions, and a descending order is the ascending
// one reversed within each of the two parts, so equal keys come in reverse order.
template <typename ReadKey>
std::vector<int> sortedPositions(const RecordList& rows, std::size_t column, Qt::SortOrder order, ReadKey readKey)
{
    using Key = typename std::invoke_result_t<ReadKey, std::string_view>::value_type;
    struct Entry {
        Key key;
        int row;
    };
    std::vector<Entry> readable;
    readable.reserve(rows.size());
    std::vector<int> unreadable;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        prefetchAhead(rows, row);
        if (auto key = readKey(rows[row]->field(column)))
            readable.push_back({std::move(*key), static_cast<int>(row)});
        else
            unreadable.push_back(static_cast<int>(row));
    }
    // Stable, so rows with equal keys keep their present order: sorting by one column and then by
    // another, both ascending, leaves the first order within ties.
    std::stable_sort(readable.begin(), readable.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });

    std::vector<int> positions;
    positions.reserve(rows.size());
    for (const Entry& entry : readable)
        positions.push_back(entry.row);
    // Swapping with an empty vector releases the keys' memory, which clear() would keep.
    std::vector<Entry>().swap(readable);
    // Reversed before the unreadable rows are added, or they would land in front. With amounts 5,
    // none, 9, none in rows 0 to 3, ascending gives 0, 2, 1, 3 and descending 2, 0, 3, 1.
    if (order == Qt::DescendingOrder)
        std::reverse(positions.begin(), positions.end());
    const auto unreadableStart = positions.insert(positions.end(), unreadable.begin(), unreadable.end());
    if (order == Qt::DescendingOrder)
        std::reverse(unreadableStart, positions.end());
    return positions;
}

}  // namespace

SubscriptionTableModel::SubscriptionTableModel(const QStringList& headers, QObject* parent)
    : QAbstractTableModel(parent), headers_(headers)
{
}

int SubscriptionTableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a table have no children, so Qt expects 0 for it.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int SubscriptionTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QString SubscriptionTableModel::CellText(int row, int column) const
{
    // Any position outside the table gives an empty text, so callers need not check the range
    // first.
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size() || column < 0 || column >= headers_.size())
        return {};
    return ReportSnapshot::ShownText(rows_[static_cast<std::size_t>(row)]->field(static_cast<std::size_t>(column)));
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
        // The icon stands in the first column only, while the bold font and the tooltip apply to
        // the whole row.
        if (index.column() != 0)
            return {};
        switch (Mark(index.row()).kind) {
        case DueMark::Kind::DueSoon:
            return dueSoonIcon_;
        case DueMark::Kind::Overdue:
            return overdueIcon_;
        case DueMark::Kind::None:
            return {};
        }
        return {};
    case Qt::FontRole: {
        if (Mark(index.row()).kind != DueMark::Kind::Overdue)
            return {};
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
        const std::string words = Mark(index.row()).Describe();
        // An invalid QVariant tells the view that there is no tooltip at all.
        return words.empty() ? QVariant() : QVariant(QString::fromStdString(words));
    }
    default:
        return {};
    }
}

DueMark SubscriptionTableModel::Mark(int row) const
{
    // A negative dueSoonDays_ switches the marks off for every row.
    if (dueSoonDays_ < 0 || row < 0 || static_cast<std::size_t>(row) >= rows_.size())
        return {};
    return DueMark::Of(*rows_[static_cast<std::size_t>(row)], today_, dueSoonDays_);
}

void SubscriptionTableModel::SetDueMarks(CalendarDate today, int dueSoonDays)
{
    // Created on the first call, and ahead of the early return below, so the icons exist even when
    // the day and the lead time are unchanged.
    if (dueSoonIcon_.isNull()) {
        dueSoonIcon_ = DueMarkIcon::For(DueMark::Kind::DueSoon);
        overdueIcon_ = DueMarkIcon::For(DueMark::Kind::Overdue);
    }
    if (today == today_ && dueSoonDays == dueSoonDays_)
        return;
    today_ = today;
    dueSoonDays_ = dueSoonDays;
    // Names only the roles that depend on the marks, as the cell texts stay the same. The check
    // for rows is needed because an empty table has no valid index to report.
    if (!rows_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                         {Qt::DecorationRole, Qt::FontRole, Qt::ToolTipRole, Qt::AccessibleDescriptionRole});
}

QVariant SubscriptionTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Numbers the rows from 1 by their present position, so a number does not travel with its
    // record when the list is sorted.
    if (orientation == Qt::Vertical)
        return section + 1;
    return section >= 0 && section < headers_.size() ? headers_.at(section) : QVariant();
}

Qt::ItemFlags SubscriptionTableModel::flags(const QModelIndex& index) const
{
    // Without Qt::ItemIsEditable a view opens no editor of its own, although data() answers the
    // edit role.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void SubscriptionTableModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= headers_.size() || rows_.size() < 2)
        return;
    // Must come before rows_ changes, so that views can save what they hold by index, such as the
    // selection.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const auto field = static_cast<std::size_t>(column);
    std::vector<int> permutation;
    if (field == Field::Cost)
        permutation = sortedPositions(rows_, field, order, amountKey);
    else if (field == Field::LastPaymentDate || field == Field::AutoRenews)
        permutation = sortedPositions(rows_, field, order, dateKey);
    else
        permutation = sortedPositions(rows_, field, order, textKey);

    RecordList sorted;
    sorted.reserve(rows_.size());
    std::vector<int> newRowOf(rows_.size());
    // permutation maps new rows to old ones, and newRowOf is its inverse: {2, 0, 1} gives {1, 2,
    // 0}. The keys' text views are gone by now, so the pointers can be moved.
    for (std::size_t newRow = 0; newRow < permutation.size(); ++newRow) {
        sorted.push_back(std::move(rows_[static_cast<std::size_t>(permutation[newRow])]));
        newRowOf[static_cast<std::size_t>(permutation[newRow])] = static_cast<int>(newRow);
    }
    rows_ = std::move(sorted);

    // Persistent indexes, which carry the selection and the current cell, still hold old row
    // numbers; without this step they would point at whichever record moved into those rows.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before)
        after.append(this->index(newRowOf[static_cast<std::size_t>(index.row())], index.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Adds at the end without sorting again. The range must not lie inside rows_ itself, since the
// insertion may move those elements.
void SubscriptionTableModel::AppendRows(RecordList::const_iterator first, RecordList::const_iterator last)
{
    if (first == last)
        return;
    const int start = static_cast<int>(rows_.size());
    // Qt wants the last new row, not the one after it: adding 2 rows to 3 announces rows 3 to 4.
    beginInsertRows({}, start, start + static_cast<int>(last - first) - 1);
    rows_.insert(rows_.end(), first, last);
    endInsertRows();
}

// A reset makes the views drop their selection and indexes, which suits a list whose old rows mean
// nothing any more.
void SubscriptionTableModel::SetRows(RecordList rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void SubscriptionTableModel::RemoveRecord(const RecordPtr& record)
{
    // Finds rows by comparing pointers, not contents, and goes on after a match, so a record
    // listed twice is removed twice. erase() returns the following row, where the search resumes.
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

// Only ever adds columns, with empty headers; a smaller or equal count changes nothing. Going from
// 3 to 5 announces columns 3 to 4.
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
    if (count >= headers_.size()) {
        WidenTo(count);
        return;
    }
    // Narrowing drops headers only; the records keep their fields, which show again if the table
    // is widened later.
    beginRemoveColumns({}, count, static_cast<int>(headers_.size()) - 1);
    headers_.resize(count);
    endRemoveColumns();
}

void SubscriptionTableModel::RecordsChanged()
{
    if (rows_.empty())
        return;
    // With no roles listed, Qt takes everything about the cells as changed. The rows are not
    // sorted again.
    emit dataChanged(index(0, 0), index(static_cast<int>(rows_.size()) - 1, static_cast<int>(headers_.size()) - 1));
}

void SubscriptionTableModel::RecordChanged(const RecordPtr& record)
{
    const int last = static_cast<int>(headers_.size()) - 1;
    // Does not stop at the first match, because the same record may stand in several rows.
    for (std::size_t row = 0; row < rows_.size(); ++row)
        if (rows_[row] == record)
            emit dataChanged(index(static_cast<int>(row), 0), index(static_cast<int>(row), last));
}
