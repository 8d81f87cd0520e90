#include "SafeWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace SafeWrite {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("SafeWrite", text);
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
            fail(destination, QString::fromStdString(std::make_error_code(std::errc::too_many_symbolic_link_levels).message()));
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

bool syncToDisk(QFile& file)
{
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

// The new file beside the target; it goes away unless it was moved into place.
class PartFile {
public:
    PartFile(const QString& destination, const QString& target) : destination_(destination), target_(target)
    {
        const QString name = QStringLiteral(".vantrell-%1.part").arg(QUuid::createUuid().toString(QUuid::Id128).left(16));
        path_ = QFileInfo(target).dir().filePath(name);
        QFile file(path_);
        // Created afresh, so it gets the usual permissions for a new file.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            fail(destination, file.errorString());
    }
    ~PartFile()
    {
        if (!placed_)
            QFile::remove(path_);
    }
    PartFile(const PartFile&) = delete;
    PartFile& operator=(const PartFile&) = delete;

    const QString& path() const { return path_; }

    void moveIntoPlace()
    {
        const QFileInfo existing(target_);
        if (existing.isFile())
            QFile::setPermissions(path_, existing.permissions());
        std::error_code error;
        // One rename replaces the target in a single step (MoveFileEx on Windows).
        std::filesystem::rename(QFileInfo(path_).filesystemAbsoluteFilePath(),
                                existing.filesystemAbsoluteFilePath(), error);
        if (error)
            fail(destination_, QString::fromStdString(error.message()));
        placed_ = true;
    }

private:
    QString destination_;
    QString target_;
    QString path_;
    bool placed_ = false;
};

}  // namespace

void ToDevice(const QString& destination, const std::function<void(QIODevice& device)>& write)
{
    const QString target = resolvedTarget(destination);
    refuseUnwritable(destination, target);
    PartFile part(destination, target);
    {
        QFile file(part.path());
        if (!file.open(QIODevice::WriteOnly))
            fail(destination, file.errorString());
        try {
            write(file);
        } catch (const Failure&) {
            throw;
        } catch (const std::exception& failure) {
            fail(destination, QString::fromUtf8(failure.what()));
        }
        if (!file.flush() || !syncToDisk(file))
            fail(destination, file.errorString());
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
    try {
        write(part.path());
    } catch (const Failure&) {
        throw;
    } catch (const std::exception& failure) {
        fail(destination, QString::fromUtf8(failure.what()));
    }
    {
        QFile file(part.path());
        if (!file.open(QIODevice::ReadOnly) || !syncToDisk(file))
            fail(destination, file.errorString());
    }
    part.moveIntoPlace();
}

}  // namespace SafeWrite
