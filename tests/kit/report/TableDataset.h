/*
 * Keeps a table of texts in memory and walks it with one row index: Run puts it back to the first
 * row, NextRecord moves it on, and Eof and Field look at where it stands.
 */
#pragma once

#include "Dataset.h"

#include <QList>
#include <QStringList>

#include <utility>

// Rows of texts as a report's data set; a field is named by its column.
class TableDataset : public Dataset {
public:
    TableDataset(QStringList columns, QList<QStringList> rows)
        : columns_(std::move(columns)), rows_(std::move(rows))
    {
    }

    void Run() override { row_ = 0; }
    bool Eof() const override { return row_ >= rows_.size(); }
    bool NextRecord() override
    {
        ++row_;
        return false;
    }
    QVariant Field(const QString& name) const override
    {
        const qsizetype index = columns_.indexOf(name);
        // An unknown column, or a row too short to reach it, gives an empty text; a known column
        // needs a current row, so check Eof first.
        return index >= 0 ? rows_.at(row_).value(index) : QString();
    }

    qsizetype CurrentRow() const { return row_; }

private:
    QStringList columns_;
    QList<QStringList> rows_;
    qsizetype row_ = 0;
};
