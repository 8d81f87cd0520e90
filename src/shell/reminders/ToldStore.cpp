/*
 * Keeps the told memory in a text file guarded by a lock file beside it. Open() makes the folder,
 * takes the lock and reads the file; the caller works on Memory() and ends with Save() or Close(),
 * which both give the lock back.
 */
#include "ToldStore.h"

#include "SafeWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("ToldStore", text);
}

// A memory of a million payments is some tens of megabytes; anything far larger is not one.
constexpr qint64 LargestFile = qint64(1) << 30;

}  // namespace

ToldStore::ToldStore(const QString& folder) : folder_(folder) {}

ToldStore::~ToldStore() = default;

QString ToldStore::FilePath() const
{
    return QDir(folder_).filePath(QStringLiteral("told-payments.txt"));
}

ToldStore::Opened ToldStore::Open(int waitMs)
{
    // Gives back a lock kept from an earlier Open(), even if this one fails at the folder.
    Close();
    error_.clear();
    if (!QDir().mkpath(folder_)) {
        error_ = tr("%1: the folder cannot be made.").arg(QDir::toNativeSeparators(folder_));
        return Opened::Unavailable;
    }
    lock_ = std::make_unique<QLockFile>(QDir(folder_).filePath(QStringLiteral("told-payments.lock")));
    if (!lock_->tryLock(waitMs)) {
        // The error must be read before the lock object is dropped below. LockFailedError means
        // that another holder has the lock; other errors mean that none can be made.
        const bool busy = lock_->error() == QLockFile::LockFailedError;
        error_ = busy ? tr("Another copy of the program was telling the same payments.")
                      : tr("%1: no lock can be made there.").arg(QDir::toNativeSeparators(folder_));
        lock_.reset();
        return busy ? Opened::Busy : Opened::Unavailable;
    }
    QFile file(FilePath());
    // A file that is missing, cannot be opened or is too large gives an empty memory, and Open()
    // still answers Yes.
    memory_ = file.open(QIODevice::ReadOnly) && file.size() <= LargestFile ? ToldMemory::Read(file.readAll())
                                                                           : ToldMemory();
    return Opened::Yes;
}

bool ToldStore::Save(CalendarDate today)
{
    memory_.Forget(today);
    bool saved = true;
    try {
        const QByteArray text = memory_.Text();
        SafeWrite::ToDevice(FilePath(), [&text](QIODevice& device) { device.write(text); });
    } catch (const SafeWrite::Failure& failure) {
        error_ = QString::fromUtf8(failure.what());
        saved = false;
    }
    // Runs after a failed write too, so other copies are not kept waiting.
    Close();
    return saved;
}

void ToldStore::Close()
{
    // Destroying the QLockFile unlocks it; without one this does nothing, so Close() may be called
    // repeatedly.
    lock_.reset();
}
