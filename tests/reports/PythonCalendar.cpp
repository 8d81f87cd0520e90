/*
 * Runs the Python calendar reader as a child process and turns the JSON it prints into a
 * CalendarFile. Read starts the process and takes the top-level fields, then builds each event
 * with eventOf, which parses its dates through day. A crash or a non-zero exit code throws; within
 * the JSON, a missing field becomes an empty or false value instead.
 */
#include "PythonCalendar.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <stdexcept>

namespace PythonCalendar {

namespace {

QByteArray runReader(const QString& path, int occurrences)
{
    QProcess reader;
    reader.start(QStringLiteral(CALENDAR_READER_PYTHON),
                 {QStringLiteral(CALENDAR_READER_SCRIPT), path, QString::number(occurrences)});
    // -1 waits without a time limit, so a slow reader is never cut off. The exit state and both
    // output streams are read only after this.
    reader.waitForFinished(-1);
    if (reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
        throw std::runtime_error("The calendar reader failed on " + path.toStdString() + ": "
                                 + reader.readAllStandardError().toStdString() + reader.errorString().toStdString());
    }
    return reader.readAllStandardOutput();
}

// Text that is not an ISO date gives an invalid QDate rather than an error, so it shows up when
// events are compared.
QDate day(const QJsonValue& text)
{
    return QDate::fromString(text.toString(), Qt::ISODate);
}

CalendarEvent eventOf(const QJsonObject& found)
{
    CalendarEvent event;
    event.uid = found[QStringLiteral("uid")].toString();
    event.summary = found[QStringLiteral("summary")].toString();
    event.description = found[QStringLiteral("description")].toString();
    event.url = found[QStringLiteral("url")].toString();
    event.ruleParts = SortedRuleParts(found[QStringLiteral("rule")].toString());
    event.start = day(found[QStringLiteral("start")]);
    event.end = day(found[QStringLiteral("end")]);
    event.allDay = found[QStringLiteral("allDay")].toBool();
    event.stamp = found[QStringLiteral("stamp")].toString();
    for (const QJsonValue date : found[QStringLiteral("occurrences")].toArray())
        event.occurrences.append(day(date));
    for (const QJsonValue entry : found[QStringLiteral("alarms")].toArray()) {
        const QJsonObject alarm = entry.toObject();
        event.alarms.append({alarm[QStringLiteral("action")].toString(), alarm[QStringLiteral("description")].toString(),
                             alarm[QStringLiteral("triggerSeconds")].toInteger()});
    }
    return event;
}

}  // namespace

CalendarFile Read(const QString& path, int occurrences)
{
    // Output that is not a JSON object leaves this object empty, and the result is then a file
    // with blank fields and no events.
    const QJsonObject found = QJsonDocument::fromJson(runReader(path, occurrences)).object();
    CalendarFile file{found[QStringLiteral("productId")].toString(), found[QStringLiteral("version")].toString(), {}};
    for (const QJsonValue event : found[QStringLiteral("events")].toArray())
        file.events.append(eventOf(event.toObject()));
    return file;
}

}  // namespace PythonCalendar
