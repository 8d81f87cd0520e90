#include "ReportDataListBox.h"

#include "Fields.h"

#include <QEvent>
#include <QScrollBar>

#include <algorithm>

const QStringList& ReportDataListBox::Headers()
{
    static const QStringList headers = [] {
        QStringList names;
        // A string_view need not end in a null character, so its length is passed along.
        for (const std::string_view name : Field::Headings)
            names.append(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        return names;
    }();
    return headers;
}

ReportDataListBox::ReportDataListBox(QWidget* parent)
    : QTableView(parent), model_(Headers()), header_(new ListHeaderView(this)), delegate_(this)
{
    setHorizontalHeader(header_);
    setModel(&model_);
    setItemDelegate(&delegate_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    // A tab stop of its own; Tab then leaves it rather than walking its cells.
    setFocusPolicy(Qt::StrongFocus);
    setTabKeyNavigation(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setDragEnabled(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(DesignRowHeight);
    fitRowHeight();
    header_->setSectionResizeMode(QHeaderView::Interactive);
    header_->setStretchLastSection(false);
    QFont headerFont = header_->font();
    headerFont.setBold(true);
    header_->setFont(headerFont);
    header_->setSortIndicator(-1, Qt::AscendingOrder);
    setSortingEnabled(true);
    setToolTip(tr("Sort records using the header arrows"));
    setAccessibleName(tr("Subscriptions"));
    connect(&model_, &QAbstractItemModel::columnsInserted, this, &ReportDataListBox::applyColumnWidths);
    // The row with the focus frame is the selected one, so Return and Delete act on the row
    // the user sees: Qt gives a list that takes the focus a current row without selecting it.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        if (current.isValid() && !selectionModel()->hasSelection())
            selectRow(current.row());
    });
}

int ReportDataListBox::SelectedRowIndex() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.constFirst().row();
}

RecordPtr ReportDataListBox::SelectedRecord() const
{
    const int row = SelectedRowIndex();
    return row < 0 ? RecordPtr() : model_.Record(row);
}

void ReportDataListBox::SelectRow(int row)
{
    // Accepts the -1 that SelectedRowIndex returns for no selection, and clears the selection for
    // it.
    if (row < 0 || row >= RowCount()) {
        clearSelection();
        return;
    }
    selectRow(row);
}

bool ReportDataListBox::SelectRecord(const RecordPtr& record)
{
    const RecordList& rows = model_.Rows();
    const auto row = std::find(rows.begin(), rows.end(), record);
    // A null record is refused even if the search finds an equal entry.
    if (!record || row == rows.end())
        return false;
    SelectRow(static_cast<int>(row - rows.begin()));  // the current row, which a shown list scrolls to
    return true;
}

void ReportDataListBox::ClearSortIndicator()
{
    // While sorting is enabled, a changed indicator also calls the model's sort, here with column
    // -1.
    header_->setSortIndicator(-1, Qt::AscendingOrder);
}

void ReportDataListBox::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitRowHeight();
}

void ReportDataListBox::fitRowHeight()
{
    // One height for all rows, so a list of a million stays cheap to lay out and scroll.
    verticalHeader()->setDefaultSectionSize(std::max(DesignRowHeight, ListCellDelegate::RowHeight(this)));
}

void ReportDataListBox::resizeEvent(QResizeEvent* event)
{
    // The base class goes first so that the viewport has its new size.
    QTableView::resizeEvent(event);
    applyColumnWidths();
}

void ReportDataListBox::applyColumnWidths()
{
    // Columns 3 and 6 take 14 % each, column 8 keeps the default width, and the rest
    // share what is left equally; columns a wider file added keep the default width.
    const int width = viewport()->width();
    // With a viewport of 1000 and a default width of 100, the two percent columns get 140 each and
    // 620 is left. Divided by six that gives 103, and rounding leaves 2 pixels unused at the
    // right.
    const int percentColumn = width * 14 / 100;
    const int starColumns = 6;
    const int rest = width - 2 * percentColumn - header_->defaultSectionSize();
    // In a narrow list the share can fall below the header's minimum, even below zero. The minimum
    // then applies, and the columns may overflow into horizontal scrolling.
    const int star = std::max(header_->minimumSectionSize(), rest / starColumns);
    static constexpr int starIndexes[] = {0, 1, 2, 4, 5, 7};
    for (int column : starIndexes)
        header_->resizeSection(column, star);
    header_->resizeSection(3, percentColumn);
    header_->resizeSection(6, percentColumn);
    for (int column = 8; column < ColumnCount(); ++column)
        header_->resizeSection(column, header_->defaultSectionSize());
}
