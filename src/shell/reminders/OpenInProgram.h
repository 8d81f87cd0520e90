#pragma once

#include <QString>

#include <functional>

// "Open" on a reminder's notification: raises a running window that has the file open, or
// else starts the program on it.
class OpenInProgram {
public:
    // Starts a program on a file, as a process of its own; false when it could not be started.
    using Start = std::function<bool(const QString& file)>;
    // This very program.
    static bool StartThisProgram(const QString& file);

    explicit OpenInProgram(Start start = StartThisProgram);

    // Empty when a window was raised or the program started; otherwise why not.
    QString Open(const QString& file) const;

private:
    // Asks each running window's WindowOnBus in turn.
    static bool raiseRunningWindow(const QString& file);

    Start start_;
};
