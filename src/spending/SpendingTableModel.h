#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QStringList>
#include <QVariant>

// A read-only table of figures: each cell a text, the value it sorts by, and an optional
// colour swatch (a group's colour in the chart). Amounts sort by amount and sit on the right.
class SpendingTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int SortRole = Qt::UserRole;

    struct Cell {
        QString text;
        QVariant sortValue;  // a double for amounts, a date for months, the text otherwise
        QColor swatch = {};
    };
    using Row = QList<Cell>;

    explicit SpendingTableModel(QStringList headings, QObject* parent = nullptr);

    void SetHeadings(QStringList headings);
    void SetRows(QList<Row> rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList headings_;
    QList<Row> rows_;
};
