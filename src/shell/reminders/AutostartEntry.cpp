#include "AutostartEntry.h"

#include "SafeWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QStandardPaths>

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

bool AutostartEntry::RemindsOf(const QString& dataFile) const
{
    QFile entry(Path());
    if (!entry.open(QIODevice::ReadOnly))
        return false;
    QString exec;
    try {
        exec = ExecKey + ExecFor(dataFile);
    } catch (const Refused&) {
        return false;
    }
    while (!entry.atEnd()) {
        QByteArray line = entry.readLine();
        if (line.endsWith('\n'))
            line.chop(1);
        if (QString::fromUtf8(line) == exec)
            return true;
    }
    return false;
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
