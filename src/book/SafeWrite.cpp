#include "SafeWrite.h"

#include "CheckedFileDevice.h"
#include "DiskSync.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

#include <cerrno>
#include <filesystem>
#include <system_error>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace SafeWrite {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("SafeWrite", text);
}

QString SystemReason(int code)
{
    return QString::fromStdString(std::error_code(code, std::generic_category()).message());
}

[[noreturn]] void fail(const QString& destination, const QString& reason)
{
    throw Failure((QDir::toNativeSeparators(destination) + QStringLiteral(": ") + reason).toStdString());
}

// The file the bytes must end up in: the destination itself, or what its links point to.
QString resolvedTarget(const QString& destination)
{
    QFileInfo info(destination);
    for (int hops = 0; info.isSymLink(); ++hops) {
        if (hops == 40)
            fail(destination, SystemReason(ELOOP));
        // Absolute even when the link is relative: it is read against the link's folder.
        info = QFileInfo(info.symLinkTarget());
    }
    return info.absoluteFilePath();
}

void refuseUnwritable(const QString& destination, const QString& target)
{
    const QFileInfo info(target);
    if (!info.exists())
        return;
    if (info.isDir())
        fail(destination, tr("This is a folder, not a file."));
    if (!info.isFile())
        fail(destination, tr("This is not a regular file."));
    // The owner's write bit counts too: an administrator may write anywhere, yet a file
    // made read-only must stay as it is.
    if (!info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner))
        fail(destination, tr("The file is read-only."));
}

QString newPartName()
{
    return QStringLiteral(".vantrell-%1.part").arg(QUuid::createUuid().toString(QUuid::Id128).left(16));
}

#ifndef Q_OS_WIN
// A part file is locked for as long as its writer lives. One nobody holds was left by a
// writer that was killed, and nothing else would ever remove it.
void removeStaleParts(const QDir& folder)
{
    static const QRegularExpression partName(QStringLiteral("^\\.vantrell-[0-9a-f]{16}\\.part$"));
    const QStringList candidates =
        folder.entryList({QStringLiteral(".vantrell-*.part")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : candidates) {
        if (!partName.match(name).hasMatch())
            continue;
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        const int handle = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (handle < 0)
            continue;
        // Removed while locked, so its writer, should it have just made it, sees it gone.
        if (::flock(handle, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
        ::close(handle);
    }
}
#endif

// The new file beside the target; it goes away unless it was moved into place.
class PartFile {
public:
    PartFile(const QString& destination, const QString& target) : destination_(destination), target_(target)
    {
        const QDir folder = QFileInfo(target).dir();
#ifdef Q_OS_WIN
        path_ = folder.filePath(newPartName());
        QFile file(path_);
        // Created afresh, so it gets the usual permissions for a new file.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            fail(destination, file.errorString());
#else
        removeStaleParts(folder);
        while (!createLocked(folder.filePath(newPartName()))) {
        }
#endif
    }
    ~PartFile()
    {
        if (!placed_)
            QFile::remove(path_);
#ifndef Q_OS_WIN
        if (lock_ >= 0)
            ::close(lock_);
#endif
    }
    PartFile(const PartFile&) = delete;
    PartFile& operator=(const PartFile&) = delete;

    const QString& path() const { return path_; }

    void moveIntoPlace()
    {
        const QFileInfo existing(target_);
        if (existing.isFile())
            keepAccessOf(existing);
        std::error_code error;
        // One rename replaces the target in a single step (MoveFileEx on Windows).
        std::filesystem::rename(QFileInfo(path_).filesystemAbsoluteFilePath(),
                                existing.filesystemAbsoluteFilePath(), error);
        if (error)
            fail(destination_, QString::fromStdString(error.message()));
        placed_ = true;
        // The rename itself survives a power cut only once the folder's entry is on the disk too.
        DiskSync::Folder(existing.absolutePath());
    }

private:
#ifndef Q_OS_WIN
    // False when another save's clean-up took the new file before it was locked.
    bool createLocked(const QString& path)
    {
        const QByteArray name = QFile::encodeName(path);
        // Created afresh, so it gets the usual permissions for a new file.
        const int handle = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (handle < 0)
            fail(destination_, SystemReason(errno));
        struct stat status {};
        if (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
            // A file system without locks cannot tell stale parts, so it never loses a live one.
            if (errno == EWOULDBLOCK) {
                ::close(handle);
                return false;
            }
        } else if (::fstat(handle, &status) == 0 && status.st_nlink == 0) {
            ::close(handle);
            return false;
        }
        path_ = path;
        lock_ = handle;
        return true;
    }
#endif

    // The replacement must not be readable by more people than the file it replaces.
    void keepAccessOf(const QFileInfo& existing) const
    {
#ifndef Q_OS_WIN
        struct stat old {};
        const QByteArray oldPath = QFile::encodeName(existing.absoluteFilePath());
        const QByteArray newPath = QFile::encodeName(path_);
        if (::stat(oldPath.constData(), &old) != 0)
            fail(destination_, SystemReason(errno));
        // Only an administrator may hand a file to someone else; everyone else keeps
        // being its owner anyway. Before chmod, as chown clears the set-id bits.
        if (::geteuid() == 0) {
            // Best effort: a file system without owners keeps the file with the writer.
            [[maybe_unused]] const int handedOver = ::chown(newPath.constData(), old.st_uid, old.st_gid);
        }
        if (::chmod(newPath.constData(), old.st_mode & 07777) != 0)
            fail(destination_, SystemReason(errno));
#else
        std::error_code error;
        const auto kept = std::filesystem::status(existing.filesystemAbsoluteFilePath(), error).permissions();
        if (!error)
            std::filesystem::permissions(QFileInfo(path_).filesystemAbsoluteFilePath(), kept, error);
        if (error)
            fail(destination_, QString::fromStdString(error.message()));
#endif
    }

    QString destination_;
    QString target_;
    QString path_;
    int lock_ = -1;
    bool placed_ = false;
};

void runWriter(const QString& destination, const std::function<void()>& write)
{
    try {
        write();
    } catch (const Failure&) {
        throw;
    } catch (const std::exception& failure) {
        fail(destination, QString::fromUtf8(failure.what()));
    }
}

}  // namespace

void ToDevice(const QString& destination, const std::function<void(QIODevice& device)>& write)
{
    const QString target = resolvedTarget(destination);
    refuseUnwritable(destination, target);
    PartFile part(destination, target);
    {
        QFile file(part.path());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            fail(destination, file.errorString());
        CheckedFileDevice device(file);
        try {
            runWriter(destination, [&] { write(device); });
        } catch (const Failure&) {
            // A writer that gives up on a refused write names its own step; the disk's reason
            // is the one the user can act on.
            if (device.Failed())
                fail(destination, device.errorString());
            throw;
        }
        // A writer may ignore a failed write; the device remembers it.
        if (!device.Finish())
            fail(destination, device.errorString());
        if (const QString reason = DiskSync::File(file); !reason.isEmpty())
            fail(destination, reason);
        file.close();
        if (file.error() != QFileDevice::NoError)
            fail(destination, file.errorString());
    }
    part.moveIntoPlace();
}

void ToPath(const QString& destination, const std::function<void(const QString& temporaryPath)>& write)
{
    const QString target = resolvedTarget(destination);
    refuseUnwritable(destination, target);
    PartFile part(destination, target);
    runWriter(destination, [&] { write(part.path()); });
    {
        QFile file(part.path());
        if (!file.open(QIODevice::ReadOnly))
            fail(destination, file.errorString());
        if (const QString reason = DiskSync::File(file); !reason.isEmpty())
            fail(destination, reason);
    }
    part.moveIntoPlace();
}

}  // namespace SafeWrite
