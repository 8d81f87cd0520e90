#pragma once

#include "FileStatus.h"

#include <QString>

#include <cstddef>
#include <optional>

// What a file held when the book last read or wrote it: the file system's account of it and
// a hash of its bytes, so that a save can tell whether another program (a sync tool, a
// second window) has written it since.
class FileStamp {
public:
    FileStamp() = default;
    // The file described by `status`, its bytes being those with this ContentDigest.
    FileStamp(const FileStatus& status, std::size_t digest) : status_(status), digest_(digest) {}
    // The file at `path` as it is now; nothing stamped when there is none.
    static FileStamp Of(const QString& path, std::size_t digest);

    // True when the file at `path` is not what was read or written. A file the system says
    // nothing has touched is not read; one touched, replaced or written with the same size
    // is, and only other bytes count. Nothing stamped, or a file that is gone, has nothing
    // to lose.
    bool ChangedSince(const QString& path) const;

private:
    std::optional<FileStatus> status_;
    std::size_t digest_ = 0;
};
