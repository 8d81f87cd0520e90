#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// What an independent reader (openpyxl, run as a separate process) finds in an .xlsx
// file: the sheet names, and for the first sheet its cells, column widths and the
// number of cell styles the file holds; and the archive's parts as stored. Throws
// std::runtime_error when the file cannot be read.
class WorkbookDump {
public:
    struct Cell {
        QString text;
        QString type;  // "s" for a text cell
        bool bold = false;
        QStringList borders;  // left, right, top, bottom: "thin", "thick", or "" for none
    };
    struct Part {
        QString name;  // its path in the archive, such as "xl/worksheets/sheet1.xml"
        QByteArray text;
    };

    static WorkbookDump Read(const QString& path);

    QStringList SheetNames() const { return sheets_; }
    qsizetype CellCount() const { return cells_.size(); }
    bool HasCell(int column, int row) const { return cells_.contains({column, row}); }
    // The cell at zero-based (column, row); empty when there is none.
    Cell CellAt(int column, int row) const { return cells_.value({column, row}); }
    // The stored width of a column; 0 when none was set.
    double ColumnWidth(int column) const { return widths_.value(column); }
    int CellStyleCount() const { return cellStyles_; }
    // In the archive's order.
    QList<Part> Parts() const { return parts_; }

private:
    QStringList sheets_;
    QHash<QPair<int, int>, Cell> cells_;
    QHash<int, double> widths_;
    int cellStyles_ = 0;
    QList<Part> parts_;
};
