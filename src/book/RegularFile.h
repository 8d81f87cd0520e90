#pragma once

#include <QFile>
#include <QString>

// Opening a file to read only when it is a regular file: a FIFO would block the open and a
// device such as /dev/zero would fill memory, so they are refused before a byte is read.
namespace RegularFile {

struct Opened {
    bool ok = false;
    // Why not, naming the file: "PATH: reason" or "PATH is not a regular file."
    QString error;
    // The same without the file's name: "reason" or "it is not a regular file".
    QString reason;
};

// Opens `file` (not yet open) read-only on `path`.
Opened OpenForReading(const QString& path, QFile& file);

}  // namespace RegularFile
