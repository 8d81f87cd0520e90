#pragma once

#include <QDateTime>
#include <QString>

#include <cstddef>

// What a file held when the book last read or wrote it: its size, time and a hash of its
// bytes, so that a save can tell whether another program (a sync tool, a second window)
// has written it since.
class FileStamp {
public:
    // The file at `path` as it is now, its bytes being those with this ContentDigest.
    static FileStamp Of(const QString& path, std::size_t digest);

    // True when the file at `path` is not what was read or written: a different size or
    // time, and then different bytes. Nothing stamped, or a file that is gone, has
    // nothing to lose.
    bool ChangedSince(const QString& path) const;

private:
    std::size_t digest_ = 0;
    qint64 size_ = -1;
    QDateTime modified_;
};
