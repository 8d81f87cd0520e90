#pragma once

#include "ToldMemory.h"

#include <QLockFile>
#include <QString>

#include <memory>

// The told payments of every data file, in one file of the state folder that every copy of
// the program shares: opened under a lock, read afresh, changed, written back whole with
// SafeWrite, and the lock given back.
class ToldStore {
public:
    explicit ToldStore(const QString& folder);
    ~ToldStore();

    enum class Opened {
        Yes,
        Busy,         // another copy held the lock for longer than the wait
        Unavailable,  // the folder cannot be made or written: nothing can be remembered
    };
    // Longer than a copy holding the lock takes to show its notification.
    static constexpr int LockWaitMs = 5000;
    Opened Open(int waitMs = LockWaitMs);
    // Why the last Open was not Yes, or why the last Save failed.
    const QString& Error() const { return error_; }

    // The memory as read by Open; an unreadable file is a clean start.
    ToldMemory& Memory() { return memory_; }
    // Writes the memory, without what is long past, and gives the lock back. False when it
    // could not be written; Error() says why.
    bool Save(CalendarDate today);
    // Gives the lock back without writing.
    void Close();

    QString FilePath() const;

private:
    QString folder_;
    std::unique_ptr<QLockFile> lock_;
    ToldMemory memory_;
    QString error_;
};
