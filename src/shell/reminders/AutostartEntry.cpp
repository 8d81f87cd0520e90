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

const QString ExecKey = QStringLiteral("Exec=");

// A line break would end the Exec line and start a key of the path's choosing; the string
// escapes cannot carry the other control characters either.
void refuseControlCharacters(const QString& path)
{
    for (const QChar c : path) {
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
    escaped.replace(u'\\', QStringLiteral("\\\\"));
    escaped.replace(u'%', QStringLiteral("%%"));
    return escaped;
}

// The arguments of an Exec value, read back as a desktop environment reads them: the string
// escapes, then the quoting, then "%%" as "%". Nothing when the value is not one we could
// have written.
std::optional<QStringList> execArguments(const QString& value)
{
    QString unescaped;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != u'\\') {
            unescaped += value[i];
            continue;
        }
        if (++i == value.size())
            return std::nullopt;
        static const QHash<QChar, QChar> escapes{{u's', u' '}, {u'n', u'\n'}, {u't', u'\t'}, {u'r', u'\r'}, {u'\\', u'\\'}};
        const auto escape = escapes.constFind(value[i]);
        if (escape == escapes.cend())
            return std::nullopt;
        unescaped += *escape;
    }

    QStringList arguments;
    for (qsizetype i = 0; i < unescaped.size(); ++i) {
        if (unescaped[i] == u' ')
            continue;
        QString argument;
        if (unescaped[i] == u'"') {
            for (++i; i < unescaped.size() && unescaped[i] != u'"'; ++i) {
                if (unescaped[i] == u'\\' && ++i == unescaped.size())
                    return std::nullopt;
                argument += unescaped[i];
            }
            if (i == unescaped.size())
                return std::nullopt;  // no closing quote
        } else {
            for (; i < unescaped.size() && unescaped[i] != u' '; ++i)
                argument += unescaped[i];
        }
        arguments.append(argument.replace(QStringLiteral("%%"), QStringLiteral("%")));
    }
    return arguments;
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
    const QString absolute = QFileInfo(dataFile).absoluteFilePath();
    refuseControlCharacters(program_);
    refuseControlCharacters(absolute);
    return escapedValue(quotedArgument(program_) + QStringLiteral(" --remind ") + quotedArgument(absolute));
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
        const std::optional<QStringList> arguments = execArguments(line.mid(ExecKey.size()));
        if (!arguments || arguments->size() != 3 || arguments->at(1) != QStringLiteral("--remind"))
            return std::nullopt;
        return Reminder{arguments->at(0), arguments->at(2)};
    }
    return std::nullopt;
}

bool AutostartEntry::RemindsOf(const QString& dataFile) const
{
    const std::optional<Reminder> reminder = Read();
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
    const QString exec = ExecFor(dataFile);
    const QString folder = QFileInfo(Path()).absolutePath();
    if (!QDir().mkpath(folder))
        throw std::runtime_error(
            (QDir::toNativeSeparators(folder) + tr(": the folder cannot be made.")).toStdString());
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
    if (entry.exists() && !entry.remove())
        throw std::runtime_error((QDir::toNativeSeparators(Path()) + QStringLiteral(": ") + entry.errorString())
                                     .toStdString());
}
