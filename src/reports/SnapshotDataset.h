#pragma once

#include "Dataset.h"

#include <cstddef>

struct ReportSnapshot;

// The rows of a snapshot as the report engine reads them: a field by the name of one of the
// list's nine columns ("Name" ... "Expires"), whatever headings the snapshot carries.
// The snapshot must outlive it.
class SnapshotDataset : public Dataset {
public:
    explicit SnapshotDataset(const ReportSnapshot& snapshot);

    void Run() override;
    bool Eof() const override;
    bool NextRecord() override;
    // Empty for an unknown name, a column the snapshot does not show, or past the last row.
    QVariant Field(const QString& name) const override;

private:
    const ReportSnapshot& snapshot_;
    std::size_t row_ = 0;
};
