#pragma once

#include "CalendarDate.h"
#include "DueMark.h"
#include "RecordList.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QStringList>

#include <array>

// The rows of the list: pointers to the shared records, in view and sort order. A cell is
// the record's field, so a row costs one pointer whatever the number of columns. Rows due
// soon, near their last day to cancel, overdue or ended carry a mark: an icon in the first
// cell, words in the tooltip and the accessible description, and bold text when overdue.
class SubscriptionTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit SubscriptionTableModel(const QStringList& headers, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Reorders the rows only; the records and the master list stay as they are. Cost sorts
    // by amount, the two date columns by date, the rest by text ignoring ASCII case. Cells
    // that do not read (empty ones too) come last either way, in row order ascending and
    // reversed descending; a descending sort reverses the ascending one, equal keys included.
    void sort(int column, Qt::SortOrder order) override;

    const RecordPtr& Record(int row) const { return rows_.at(static_cast<std::size_t>(row)); }
    const RecordList& Rows() const { return rows_; }
    const QStringList& Headings() const { return headers_; }
    // The cell text as the list shows it: a very long field ends in "…" after its first
    // few thousand bytes.
    QString CellText(int row, int column) const;

    void AppendRows(RecordList::const_iterator first, RecordList::const_iterator last);
    void SetRows(RecordList rows);
    // Puts the record's row at `row`, as the list's order has it there.
    void InsertRecord(int row, const RecordPtr& record);
    // Takes out every row showing the record.
    void RemoveRecord(const RecordPtr& record);
    void Clear();
    // Adds columns with empty headers up to `count`; never removes any.
    void WidenTo(int count);
    // Keeps the first `count` columns, or widens to them.
    void SetColumnCount(int count);
    // Tells the views that the records' texts may have changed.
    void RecordsChanged();
    void RecordChanged(const RecordPtr& record);
    // Marks the rows as of `today`; a renewal up to `dueSoonDays` days ahead is due soon.
    void SetDueMarks(CalendarDate today, int dueSoonDays);
    DueMark Mark(int row) const;

private:
    CalendarDate today_;
    int dueSoonDays_ = -1;  // no marks until told the date
    std::array<QIcon, 5> icons_;  // by DueMark::Kind
    RecordList rows_;
    QStringList headers_;
};
