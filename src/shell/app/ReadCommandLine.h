#pragma once

#include "LeadTimes.h"

#include <QStringList>

#include <optional>

// The command line: element 0 is the program, element 1 the data file to open.
namespace ReadCommandLine {

extern QStringList args;

// "--remind [--days N[,N...]] FILE": the payments of FILE due within the largest lead time,
// or overdue; each is shown once at each lead time it reaches.
struct RemindRequest {
    QString file;
    std::optional<LeadTimes> leadTimes;  // none: those chosen in the window
};

// What a command line asks for: the window, with `args` to open it with; the reminder, with
// no window; or a text printed and the program ended with `exitCode`.
struct Outcome {
    bool openWindow = true;
    int exitCode = 0;
    QString standardOutput;
    QString standardError;
    QStringList args;  // the program, then the positional arguments; the first is the data file
    std::optional<RemindRequest> remind;  // set: no window, the reminder instead
};

// Decides without printing or exiting, so that every case can be tried in one process.
// Needs an application object for the program's name and version, but no window system: the
// window system's options (-platform, -style, -reverse...) are known and passed over, left
// for the application object that follows.
Outcome Parse(const QStringList& commandLine);

// The process's command line. On Windows each element loses its outer quotes; elsewhere the
// arguments are used exactly as given.
QStringList ProcessCommandLine();

// Reads the process's command line, once, for main(): fills `args` for the window to open
// with, and returns what the command line asks for.
Outcome CommandLineLoad();

// Prints an outcome's texts to the standard streams, or, where the program has none
// (started from a Windows desktop), shows them in a message box.
void Print(const Outcome& outcome);

// Splits at spaces outside double quotes; the quotes stay in the elements.
QStringList SplitPreservingQuotes(const QString& text);

// Drops one leading and then one trailing double quote.
QString StripQuotes(const QString& text);

}  // namespace ReadCommandLine
