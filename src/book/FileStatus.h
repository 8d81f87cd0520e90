#pragma once

#include <QString>

#include <cstdint>
#include <optional>

class QFile;

// What the file system says of a file without reading it: which file it is (a file put in
// its place by a rename is another one), its size, when its bytes last changed, and when
// anything about it last changed. That last time is set by the system on every write and
// no program can set it back, unlike the modification time.
struct FileStatus {
    std::uint64_t device = 0;
    std::uint64_t file = 0;  // the inode, or the file index on Windows
    std::int64_t size = 0;
    std::int64_t modified = 0;  // in nanoseconds, or the system's ticks
    std::int64_t changed = 0;

    // The file open in `file`, whatever its path names now.
    static std::optional<FileStatus> OfOpen(const QFile& file);
    // The file `path` names now; nothing when there is none.
    static std::optional<FileStatus> OfPath(const QString& path);

    bool operator==(const FileStatus&) const = default;
};
