#pragma once

#include "TestFiles.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sched.h>
#include <sys/mount.h>

// A folder on a file system of 64 KiB of its own, to fill up. It is mounted in a mount
// namespace private to this test process, which needs an administrator's rights; without
// them Problem() says why and the test skips. The namespace goes with the process.
class SmallDisk {
public:
    SmallDisk()
    {
        if (!folder_.isValid()) {
            problem_ = QStringLiteral("no folder to mount on");
            return;
        }
        problem_ = PrivateMounts();
        if (problem_.isEmpty() && ::mount("tmpfs", QFile::encodeName(folder_.path()).constData(), "tmpfs", 0, "size=64k") != 0)
            problem_ = QStringLiteral("mount: ") + QString::fromLocal8Bit(std::strerror(errno));
    }
    ~SmallDisk()
    {
        // So that the folder beneath can go.
        if (problem_.isEmpty())
            ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Empty when the disk is there.
    const QString& Problem() const { return problem_; }
    QString Path() const { return folder_.path(); }
    QString FilePath(const QString& name) const { return folder_.filePath(name); }

    // Takes what space is left with a file of its own, but for `room` bytes (whole pages):
    // a writer then gets some of its bytes onto the disk before it is refused.
    void Fill(qint64 room = 0) const
    {
        QFile filler(FilePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(1024, 'f');
        while (filler.write(block) == block.size()) {
        }
        filler.resize(std::max<qint64>(0, filler.size() - room));
    }

    // The folder's entries but the filler.
    QStringList Entries() const
    {
        QStringList entries = TestFiles::FolderEntries(Path());
        entries.removeAll(QStringLiteral("filler"));
        return entries;
    }

private:
    // Empty once this process has mounts of its own.
    static QString PrivateMounts()
    {
        static const QString failure = []() -> QString {
            if (::unshare(CLONE_NEWNS) != 0)
                return QStringLiteral("unshare: ") + QString::fromLocal8Bit(std::strerror(errno));
            if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                return QStringLiteral("mount: ") + QString::fromLocal8Bit(std::strerror(errno));
            return QString();
        }();
        return failure;
    }

    QTemporaryDir folder_;
    QString problem_;
};
