#pragma once

#include "ReportSection.h"

#include <QString>

#include <memory>

// The records of the data set; its detail section is printed once per record.
class Group {
public:
    Group(QString name, std::unique_ptr<ReportSection> detail);

    const QString& Name() const { return name_; }
    ReportSection& Detail() { return *detail_; }
    const ReportSection& Detail() const { return *detail_; }

private:
    QString name_;
    std::unique_ptr<ReportSection> detail_;
};
