#pragma once

#include <QString>
#include <QVariant>

// The rows a report prints. The engine calls Run once, then prints the current record and
// calls NextRecord until Eof is true; it asks each field by the name its control is bound to.
class Dataset {
public:
    virtual ~Dataset() = default;
    virtual void Run() = 0;
    virtual bool Eof() const = 0;
    virtual bool NextRecord() = 0;
    virtual QVariant Field(const QString& name) const = 0;
};
