#pragma once

#include "ListCellDelegate.h"
#include "ListHeaderView.h"
#include "SubscriptionTableModel.h"

#include <QTableView>

// The list of subscriptions: a table view over the shared records, in view and sort order.
// Its columns follow the width rule "*,*,*,14%,*,*,14%,*" whenever the list is resized.
class ReportDataListBox : public QTableView {
    Q_OBJECT
public:
    static const QStringList& Headers();

    explicit ReportDataListBox(QWidget* parent = nullptr);

    SubscriptionTableModel& Model() { return model_; }
    const SubscriptionTableModel& Model() const { return model_; }

    int RowCount() const { return model_.rowCount(); }
    int ColumnCount() const { return model_.columnCount(); }
    QString CellText(int row, int column) const { return model_.CellText(row, column); }
    // -1 when no row is selected.
    int SelectedRowIndex() const;
    // The record of the selected row; none when no row is selected.
    RecordPtr SelectedRecord() const;
    void SelectRow(int row);
    // Selects the record's row, which brings it into view; false when the list does not show it.
    bool SelectRecord(const RecordPtr& record);
    // Drops the sort arrow: a refilled list is in master order again.
    void ClearSortIndicator();

    // The rows' designed height, which they keep unless the list's font needs taller ones.
    static constexpr int DesignRowHeight = 25;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyColumnWidths();
    void fitRowHeight();

    SubscriptionTableModel model_;
    ListHeaderView* header_;
    ListCellDelegate delegate_;
};
