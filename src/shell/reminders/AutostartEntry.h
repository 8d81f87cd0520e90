#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

// The XDG autostart entry that runs "--remind" on a data file when the user logs in:
// autostart/vantrell-subscriptions-reminder.desktop in the user's configuration folder
// ($XDG_CONFIG_HOME, or ~/.config). There is one entry, so one file is reminded of.
class AutostartEntry {
public:
    // A path no Exec line can carry: one with a line break or another control character.
    class Refused : public std::invalid_argument {
    public:
        using std::invalid_argument::invalid_argument;
    };

    // `program` is what the entry runs, by its absolute path.
    explicit AutostartEntry(QString program);

    static QString Path();

    // The Exec value running the program with "--remind" on the file's absolute path: each
    // argument quoted as the Exec key wants, then escaped as a desktop-entry string, "%" as
    // "%%". Throws Refused.
    QString ExecFor(const QString& dataFile) const;
    // The arguments of an Exec value, read as a desktop environment reads it: the string
    // escapes first, then the quoting, then the field codes. Nothing for what the Desktop
    // Entry rules do not allow, such as an unquoted reserved character or a field code.
    static std::optional<QStringList> ExecArguments(const QString& value);
    // What an entry runs "--remind" with, as written.
    struct Reminder {
        QString program;
        QString dataFile;
    };
    // Nothing when there is no entry, or its Exec line is not one a reminder writes.
    static std::optional<Reminder> Read();

    // Whether the entry runs a copy of this program, wherever it lies (the build folder's or
    // the installed one, known by its file name), on this file.
    bool RemindsOf(const QString& dataFile) const;
    // Whether the entry runs this very program, by its path.
    bool RunsThisCopy() const;
    // Replaces the entry in one step. Throws Refused, SafeWrite::Failure, or
    // std::runtime_error when the folder cannot be made.
    void Write(const QString& dataFile) const;
    // Throws std::runtime_error when the entry is there and cannot be removed.
    void Remove() const;

private:
    QString program_;
};
