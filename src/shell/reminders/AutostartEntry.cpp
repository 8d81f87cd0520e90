/*
 * Writes, reads back and removes the one desktop file that runs a reminder at login. On the way
 * out ExecFor checks both paths, quotes them and escapes the whole value; on the way in
 * ExecArguments undoes those layers, and Read accepts only the shape that Write produces. The file
 * at Path() is the state the methods share: nothing of it is cached, so each question about the
 * entry reads it afresh. Reading reports trouble as nothing, while writing and removing throw.
 */
#include "AutostartEntry.h"

#include "SafeWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIODevice>
#include <QStandardPaths>
#include <QStringList>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("AutostartEntry", text);
}

// Includes the "=" and is matched at the start of a line, so a key such as TryExec is not taken
// for it.
const QString ExecKey = QStringLiteral("Exec=");

// A line break would end the Exec line and start a key of the path's choosing; the string
// escapes cannot carry the other control characters either.
void refuseControlCharacters(const QString& path)
{
    for (const QChar c : path) {
        // This category covers U+0000 to U+001F and U+007F to U+009F, so a tab is refused as well
        // as a line break.
        if (c.category() == QChar::Other_Control)
            throw AutostartEntry::Refused(
                tr("A reminder at login cannot run on a path with a line break or another control character "
                   "in it. Rename the file or its folder, and open it again.")
                    .toStdString());
    }
}

// Double quotes around the whole; inside them the Exec key reserves ", `, $ and \.
QString quotedArgument(const QString& argument)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    return quoted + u'"';
}

// The value as a desktop-entry string: a backslash is written doubled, and "%" is a field
// code unless doubled.
QString escapedValue(const QString& value)
{
    QString escaped = value;
    // Applied after quoting, so a backslash in a path is doubled twice: a\b arrives here as a\\b
    // and leaves with four backslashes. The two replacements touch different characters, so
    // neither disturbs the other.
    escaped.replace(u'\\', QStringLiteral("\\\\"));
    escaped.replace(u'%', QStringLiteral("%%"));
    return escaped;
}

// The string escapes of a desktop-entry value undone.
std::optional<QString> unescapedString(const QString& value)
{
    static const QHash<QChar, QChar> escapes{{u's', u' '}, {u'n', u'\n'}, {u't', u'\t'}, {u'r', u'\r'}, {u'\\', u'\\'}};
    QString unescaped;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != u'\\') {
            unescaped += value[i];
            continue;
        }
        // Steps onto the character after the backslash; the size test comes first, so a backslash
        // at the very end is refused and not read past. An unknown escape such as \x is refused
        // too.
        if (++i == value.size() || !escapes.contains(value[i]))
            return std::nullopt;
        unescaped += escapes.value(value[i]);
    }
    return unescaped;
}

// The Exec value split into arguments at blanks outside double quotes. Nothing for a reserved
// character left unquoted, a quote never closed, or a quoted "`", "$" or stray backslash.
std::optional<QStringList> unquotedArguments(const QString& line)
{
    static const QString reserved = QStringLiteral("\t\n\"'\\><~|&;$*?#()`");
    static const QString escapedInQuotes = QStringLiteral("\"`$\\");
    QStringList arguments;
    for (qsizetype i = 0; i < line.size(); ++i) {
        // A run of blanks adds no empty argument, but a quoted pair with nothing inside does.
        if (line[i] == u' ')
            continue;
        QString argument;
        if (line[i] != u'"') {
            for (; i < line.size() && line[i] != u' '; ++i) {
                // The double quote is reserved as well, so a quote opening in the middle of a
                // word, as in a"b", is refused.
                if (reserved.contains(line[i]))
                    return std::nullopt;
                argument += line[i];
            }
        } else {
            for (++i;; ++i) {
                if (i == line.size())
                    return std::nullopt;  // no closing quote
                if (line[i] == u'"')
                    break;
                if (line[i] == u'`' || line[i] == u'$')
                    return std::nullopt;
                // The step past the backslash happens inside the condition, so \$ adds just "$"
                // below.
                if (line[i] == u'\\' && (++i == line.size() || !escapedInQuotes.contains(line[i])))
                    return std::nullopt;
                argument += line[i];
            }
            // A closing quote must end the argument: "a"b is refused, not joined into ab.
            if (i + 1 < line.size() && line[i + 1] != u' ')
                return std::nullopt;
        }
        arguments.append(argument);
    }
    return arguments;
}

// "%%" made "%"; false for any other field code, which would stand for something else.
bool expandFieldCodes(QString& argument)
{
    QString expanded;
    for (qsizetype i = 0; i < argument.size(); ++i) {
        // The first "%" steps to the next character, which must be "%" and is the one kept: 50%%
        // gives 50%, while %f or a single "%" at the end fails.
        if (argument[i] == u'%' && (++i == argument.size() || argument[i] != u'%'))
            return false;
        expanded += argument[i];
    }
    argument = expanded;
    return true;
}

}  // namespace

AutostartEntry::AutostartEntry(QString program) : program_(std::move(program)) {}

QString AutostartEntry::Path()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/autostart/vantrell-subscriptions-reminder.desktop");
}

QString AutostartEntry::ExecFor(const QString& dataFile) const
{
    // Made absolute now, because the working directory at login need not be the present one.
    const QString absolute = QFileInfo(dataFile).absoluteFilePath();
    refuseControlCharacters(program_);
    refuseControlCharacters(absolute);
    // For /opt/v and /a/50% b.csv this gives "/opt/v" --remind "/a/50%% b.csv".
    return escapedValue(quotedArgument(program_) + QStringLiteral(" --remind ") + quotedArgument(absolute));
}

std::optional<QStringList> AutostartEntry::ExecArguments(const QString& value)
{
    const std::optional<QString> unescaped = unescapedString(value);
    if (!unescaped)
        return std::nullopt;
    std::optional<QStringList> arguments = unquotedArguments(*unescaped);
    if (!arguments)
        return std::nullopt;
    for (QString& argument : *arguments) {
        if (!expandFieldCodes(argument))
            return std::nullopt;
    }
    return arguments;
}

std::optional<AutostartEntry::Reminder> AutostartEntry::Read()
{
    QFile entry(Path());
    if (!entry.open(QIODevice::ReadOnly))
        return std::nullopt;
    while (!entry.atEnd()) {
        QString line = QString::fromUtf8(entry.readLine());
        if (line.endsWith(u'\n'))
            line.chop(1);
        if (!line.startsWith(ExecKey))
            continue;
        const std::optional<QStringList> arguments = ExecArguments(line.mid(ExecKey.size()));
        // The first Exec line decides, whatever follows it. The size is tested before at(1), which
        // must not be asked of a shorter list.
        if (!arguments || arguments->size() != 3 || arguments->at(1) != QStringLiteral("--remind"))
            return std::nullopt;
        return Reminder{arguments->at(0), arguments->at(2)};
    }
    return std::nullopt;
}

bool AutostartEntry::RemindsOf(const QString& dataFile) const
{
    const std::optional<Reminder> reminder = Read();
    // An entry for /build/v matches a program at /usr/bin/v here, though not in RunsThisCopy. The
    // data files are compared as absolute paths without resolving links, so a link to the same
    // file counts as another.
    return reminder && QFileInfo(reminder->program).fileName() == QFileInfo(program_).fileName()
           && QFileInfo(reminder->dataFile).absoluteFilePath() == QFileInfo(dataFile).absoluteFilePath();
}

bool AutostartEntry::RunsThisCopy() const
{
    const std::optional<Reminder> reminder = Read();
    return reminder && reminder->program == program_;
}

void AutostartEntry::Write(const QString& dataFile) const
{
    // Built before anything is touched, so a refused path leaves the folder and the present entry
    // as they were.
    const QString exec = ExecFor(dataFile);
    const QString folder = QFileInfo(Path()).absolutePath();
    if (!QDir().mkpath(folder))
        throw std::runtime_error(
            (QDir::toNativeSeparators(folder) + tr(": the folder cannot be made.")).toStdString());
    // The Exec value goes in as it is: ExecFor has escaped it, and a second pass would double its
    // backslashes and percent signs again.
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=Vantrell Subscriptions Reminder\n"
                                        "Comment=Lists the payments due soon or overdue\n")
                         + ExecKey + exec
                         + QStringLiteral("\n"
                                          "Icon=vantrell-subscriptions\n"
                                          "Terminal=false\n");
    SafeWrite::ToDevice(Path(), [&text](QIODevice& device) { device.write(text.toUtf8()); });
}

void AutostartEntry::Remove() const
{
    QFile entry(Path());
    // An entry that is already gone counts as removed, so calling this twice does not throw.
    if (entry.exists() && !entry.remove())
        throw std::runtime_error((QDir::toNativeSeparators(Path()) + QStringLiteral(": ") + entry.errorString())
                                     .toStdString());
}
