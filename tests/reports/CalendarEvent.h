#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// What a calendar reader finds in an .ics file, the same whichever reader it is.
struct CalendarAlarm {
    QString action;
    QString description;
    qint64 triggerSeconds = 0;  // before the start when negative
};

struct CalendarEvent {
    QString uid;
    QString summary;
    QString description;
    QString url;
    QStringList ruleParts;  // the RRULE's "KEY=VALUE" parts, sorted; empty for none
    QDate start;
    QDate end;
    bool allDay = false;  // both start and end are dates
    QString stamp;        // "yyyyMMddThhmmssZ" in UTC; empty when not UTC
    QList<QDate> occurrences;  // the first ones, counted from the start
    QList<CalendarAlarm> alarms;
};

struct CalendarFile {
    QString productId;
    QString version;
    QList<CalendarEvent> events;

    // The event with this summary; an empty one when there is none.
    CalendarEvent Event(const QString& summary) const
    {
        for (const CalendarEvent& event : events)
            if (event.summary == summary)
                return event;
        return {};
    }
};

// A rule's parts in an order that does not depend on the writer.
inline QStringList SortedRuleParts(const QString& rule)
{
    QStringList parts = rule.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    parts.sort();
    return parts;
}
