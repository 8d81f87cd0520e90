/*
 * Opens a file for reading and refuses whatever is not a regular file, reporting the outcome as a
 * value rather than an exception. On Unix the descriptor is opened and checked first and then
 * handed to the QFile; elsewhere the path is checked before it is opened.
 */
#include "RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace RegularFile {

namespace {

Opened failed(const QString& path, const QString& reason)
{
    return {false, QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason, reason};
}

Opened notRegular(const QString& path)
{
    return {false,
            QCoreApplication::translate("RegularFile", "%1 is not a regular file.").arg(QDir::toNativeSeparators(path)),
            QCoreApplication::translate("RegularFile", "it is not a regular file")};
}

}  // namespace

Opened OpenForReading(const QString& path, QFile& file)
{
#ifdef Q_OS_UNIX
    // Opened without blocking and then checked, so there is no gap in which the path could
    // be swapped for a FIFO between the check and the open.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return failed(path, QString::fromLocal8Bit(std::strerror(errno)));
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return notRegular(path);
    }
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    // AutoCloseHandle makes the QFile close the descriptor once this open succeeds; until then it
    // is closed by hand on each way out.
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return failed(path, file.errorString());
    }
    return {true, {}, {}};
#else
    const QFileInfo info(path);
    // A path that does not exist passes this check, so that the open below supplies the system's
    // reason.
    if (info.exists() && !info.isFile())
        return notRegular(path);
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(path, file.errorString());
    return {true, {}, {}};
#endif
}

}  // namespace RegularFile
