#pragma once

#include "Dataset.h"
#include "ListCellDelegate.h"
#include "ListHeaderView.h"
#include "SubscriptionTableModel.h"

#include <QTableView>

// The list of subscriptions: a table view over the shared records. Its columns follow the
// width rule "*,*,*,14%,*,*,14%,*" whenever the list is resized. It feeds its rows, as
// shown, to the report engine.
class ReportDataListBox : public QTableView, public Dataset {
    Q_OBJECT
public:
    static const QStringList& Headers();

    explicit ReportDataListBox(QWidget* parent = nullptr);

    SubscriptionTableModel& Model() { return model_; }
    const SubscriptionTableModel& Model() const { return model_; }
    ListHeaderView& Header() { return *header_; }
    ListCellDelegate& Cells() { return delegate_; }

    int RowCount() const { return model_.rowCount(); }
    int ColumnCount() const { return model_.columnCount(); }
    QString CellText(int row, int column) const { return model_.CellText(row, column); }
    // -1 when no row is selected.
    int SelectedRowIndex() const;
    void SelectRow(int row);
    void EditCell(int row, int column);
    // Drops the sort arrow: a refilled list is in master order again.
    void ClearSortIndicator();

    static constexpr int RowHeight = 25;

    // The report's cursor: the row whose cells Field() gives.
    qint64 mRow = 0;
    void Run() override;
    bool Eof() const override;
    bool NextRecord() override;
    QVariant Field(const QString& name) const override;
    QVariant Field(int index) const override;
    // Every field is text to the report engine.
    int Type(const QString& name) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyColumnWidths();

    SubscriptionTableModel model_;
    ListHeaderView* header_;
    ListCellDelegate delegate_;
};
