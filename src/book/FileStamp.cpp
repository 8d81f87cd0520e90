#include "FileStamp.h"

#include "ContentDigest.h"
#include "RegularFile.h"

#include <QFile>
#include <QFileInfo>

FileStamp FileStamp::Of(const QString& path, std::size_t digest)
{
    const QFileInfo info(path);
    FileStamp stamp;
    stamp.digest_ = digest;
    stamp.size_ = info.size();
    stamp.modified_ = info.lastModified();
    return stamp;
}

bool FileStamp::ChangedSince(const QString& path) const
{
    if (size_ < 0)
        return false;
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    if (info.size() == size_ && info.lastModified() == modified_)
        return false;
    if (info.size() != size_)
        return true;
    // Same size, another time: only the bytes can tell (a sync tool may just touch it).
    QFile file;
    if (!RegularFile::OpenForReading(path, file).ok)
        return true;
    ContentDigest now;
    if (!now.AddData(file))
        return true;
    return now.Result() != digest_;
}
