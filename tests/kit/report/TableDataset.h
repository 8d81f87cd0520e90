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
    QVariant Field(const QString& name) const override { return Field(int(columns_.indexOf(name))); }
    QVariant Field(int index) const override
    {
        return index >= 0 && index < columns_.size() ? rows_.at(row_).value(index) : QString();
    }
    int Type(const QString&) const override { return 5; }

    qsizetype CurrentRow() const { return row_; }

private:
    QStringList columns_;
    QList<QStringList> rows_;
    qsizetype row_ = 0;
};
