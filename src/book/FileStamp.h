#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QDateTime>
#include <QString>

// What a file held when the book last read or wrote it: its size, time and a hash of its
// bytes, so that a save can tell whether another program (a sync tool, a second window)
// has written it since.
class FileStamp {
public:
    static constexpr QCryptographicHash::Algorithm Hash = QCryptographicHash::Sha256;

    // The file at `path` as it is now, its bytes being those hashed to `digest`.
    static FileStamp Of(const QString& path, const QByteArray& digest);

    // True when the file at `path` is not what was read or written: a different size or
    // time, and then different bytes. Nothing stamped, or a file that is gone, has
    // nothing to lose.
    bool ChangedSince(const QString& path) const;

private:
    QByteArray digest_;
    qint64 size_ = -1;
    QDateTime modified_;
};
