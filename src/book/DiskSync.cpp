#include "DiskSync.h"

#include <QFile>

#include <cerrno>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace DiskSync {

namespace {

StandIn standIn;

}  // namespace

QString File(QFile& file)
{
    if (standIn)
        return standIn(Step::FileData, file.fileName());
#ifdef Q_OS_WIN
    const bool synced = _commit(file.handle()) == 0;
#else
    const bool synced = ::fsync(file.handle()) == 0;
#endif
    // errno is read only after a failed call, when it holds the reason.
    return synced ? QString() : QString::fromStdString(std::error_code(errno, std::generic_category()).message());
}

void Folder(const QString& folder)
{
    if (standIn) {
        standIn(Step::FolderEntries, folder);
        return;
    }
#ifndef Q_OS_WIN
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle >= 0) {
        ::fsync(handle);
        ::close(handle);
    }
#endif
}

void ReplaceForTests(StandIn replacement)
{
    standIn = std::move(replacement);
}

}  // namespace DiskSync
