#include "FileStamp.h"

#include "ContentDigest.h"
#include "RegularFile.h"

#include <QFile>

FileStamp FileStamp::Of(const QString& path, std::size_t digest)
{
    const std::optional<FileStatus> status = FileStatus::OfPath(path);
    return status ? FileStamp(*status, digest) : FileStamp();
}

bool FileStamp::ChangedSince(const QString& path) const
{
    if (!status_)
        return false;
    const std::optional<FileStatus> now = FileStatus::OfPath(path);
    if (!now)
        return false;
    // Every write sets the change time, which no program can set back, so a file that
    // kept it, its size and its identity was not written.
    if (*now == *status_)
        return false;
    if (now->size != status_->size)
        return true;
    QFile file;
    if (!RegularFile::OpenForReading(path, file).ok)
        return true;
    ContentDigest bytes;
    if (!bytes.AddData(file))
        return true;
    return bytes.Result() != digest_;
}
