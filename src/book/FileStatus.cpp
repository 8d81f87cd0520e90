/*
 * Asks the system for a file's identity, size and times, and puts them in the same FileStatus on
 * each platform. OfOpen starts from a descriptor and OfPath from a name, and both end in statusOf,
 * so their results can be compared. A failed query gives an empty optional instead of a partly
 * filled status.
 */
#include "FileStatus.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace {

#ifdef Q_OS_WIN
std::int64_t ticks(LARGE_INTEGER time)
{
    return time.QuadPart;
}

std::optional<FileStatus> statusOf(HANDLE handle)
{
    BY_HANDLE_FILE_INFORMATION identity {};
    FILE_BASIC_INFO times {};
    if (handle == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(handle, &identity)
        || !GetFileInformationByHandleEx(handle, FileBasicInfo, &times, sizeof times))
        return std::nullopt;
    FileStatus status;
    status.device = identity.dwVolumeSerialNumber;
    // Widened before the shift, as shifting a 32-bit value by 32 bits is undefined. High 1 and low
    // 5 give 4294967301.
    status.file = (std::uint64_t(identity.nFileIndexHigh) << 32) | identity.nFileIndexLow;
    status.size = std::int64_t((std::uint64_t(identity.nFileSizeHigh) << 32) | identity.nFileSizeLow);
    status.modified = ticks(times.LastWriteTime);
    status.changed = ticks(times.ChangeTime);
    return status;
}
#else
std::int64_t nanoseconds(const timespec& time)
{
    // The seconds are widened before the multiplication, so a narrower time_t does not overflow in
    // it: 2 s and 5 ns give 2000000005.
    return std::int64_t(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

FileStatus statusOf(const struct stat& system)
{
    FileStatus status;
    status.device = system.st_dev;
    status.file = system.st_ino;
    status.size = system.st_size;
    status.modified = nanoseconds(system.st_mtim);
    status.changed = nanoseconds(system.st_ctim);
    return status;
}
#endif

}  // namespace

std::optional<FileStatus> FileStatus::OfOpen(const QFile& file)
{
    const int descriptor = file.handle();
    if (descriptor < 0)
        return std::nullopt;
#ifdef Q_OS_WIN
    // The handle still belongs to the QFile, so it is not closed here, unlike the one OfPath
    // opens.
    return statusOf(reinterpret_cast<HANDLE>(_get_osfhandle(descriptor)));
#else
    struct stat system {};
    if (::fstat(descriptor, &system) != 0)
        return std::nullopt;
    return statusOf(system);
#endif
}

std::optional<FileStatus> FileStatus::OfPath(const QString& path)
{
#ifdef Q_OS_WIN
    // Asks for no access to the bytes and shares everything, so no other program is kept out.
    const HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    const std::optional<FileStatus> status = statusOf(handle);
    CloseHandle(handle);
    return status;
#else
    struct stat system {};
    // stat follows links, so this describes the file a link leads to, not the link.
    if (::stat(QFile::encodeName(path).constData(), &system) != 0)
        return std::nullopt;
    return statusOf(system);
#endif
}
