/*
 * Parses a calendar file with libical and copies what it holds into Qt values, so that nothing
 * returned points into libical's memory. Read loads the file and turns away a failed parse, then
 * hands each event to eventOf, which gathers the fields, the rule's dates and the alarms. The
 * component tree belongs to a smart pointer in Read; the helpers only borrow from it, and must run
 * while it lives.
 */
#include "LibicalCalendar.h"

#include <QFile>

#include <libical/ical.h>

#include <memory>
#include <stdexcept>

namespace LibicalCalendar {

namespace {

// Lets std::unique_ptr release the tree, so the throws in Read don't leak it.
struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};

// For libical's functions ending in _r, whose buffer the caller must free. The text is copied
// first, as the buffer is gone afterwards.
QString owned(char* text)
{
    const QString copy = QString::fromUtf8(text);
    icalmemory_free_buffer(text);
    return copy;
}

QDate day(const icaltimetype& time)
{
    return QDate(time.year, time.month, time.day);
}

// The limit on the count is what ends a rule without COUNT or UNTIL. A weekly rule from 1 January
// 2031 with count 3 gives the 1st, 8th and 15th; a count of 0 gives an empty list.
QList<QDate> occurrencesOf(const icalrecurrencetype& rule, const icaltimetype& start, int count)
{
    QList<QDate> dates;
    icalrecur_iterator* iterator = icalrecur_iterator_new(rule, start);
    if (!iterator)
        throw std::runtime_error("libical cannot expand the rule");
    for (icaltimetype next = icalrecur_iterator_next(iterator); !icaltime_is_null_time(next) && dates.size() < count;
         next = icalrecur_iterator_next(iterator))
        dates.append(day(next));
    icalrecur_iterator_free(iterator);
    return dates;
}

QList<CalendarAlarm> alarmsOf(icalcomponent* event)
{
    QList<CalendarAlarm> alarms;
    for (icalcomponent* alarm = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT); alarm;
         alarm = icalcomponent_get_next_component(event, ICAL_VALARM_COMPONENT)) {
        CalendarAlarm found;
        if (icalproperty* action = icalcomponent_get_first_property(alarm, ICAL_ACTION_PROPERTY))
            found.action = QString::fromUtf8(icalproperty_get_value_as_string(action));
        if (icalproperty* description = icalcomponent_get_first_property(alarm, ICAL_DESCRIPTION_PROPERTY))
            found.description = QString::fromUtf8(icalproperty_get_description(description));
        if (icalproperty* trigger = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY))
            found.triggerSeconds = icaldurationtype_as_int(icalproperty_get_trigger(trigger).duration);
        alarms.append(found);
    }
    return alarms;
}

CalendarEvent eventOf(icalcomponent* event, int occurrences)
{
    CalendarEvent found;
    found.uid = QString::fromUtf8(icalcomponent_get_uid(event));
    found.summary = QString::fromUtf8(icalcomponent_get_summary(event));
    found.description = QString::fromUtf8(icalcomponent_get_description(event));
    if (icalproperty* url = icalcomponent_get_first_property(event, ICAL_URL_PROPERTY))
        found.url = QString::fromUtf8(icalproperty_get_url(url));
    const icaltimetype start = icalcomponent_get_dtstart(event);
    const icaltimetype end = icalcomponent_get_dtend(event);
    // The end stays as libical reports it. iCalendar's DTEND is exclusive, so an all-day event on
    // 24 December alone ends on the 25th.
    found.start = day(start);
    found.end = day(end);
    found.allDay = start.is_date && end.is_date;
    const icaltimetype stamp = icalcomponent_get_dtstamp(event);
    // A stamp that is not in UTC is not copied, and found.stamp keeps its initial value.
    if (icaltime_is_utc(stamp))
        found.stamp = owned(icaltime_as_ical_string_r(stamp));
    if (icalproperty* rule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY)) {
        icalrecurrencetype recurrence = icalproperty_get_rrule(rule);
        found.ruleParts = SortedRuleParts(owned(icalrecurrencetype_as_string_r(&recurrence)));
        found.occurrences = occurrencesOf(recurrence, start, occurrences);
    } else {
        // Without a rule the start is the one occurrence, whatever count was asked for.
        found.occurrences = {found.start};
    }
    found.alarms = alarmsOf(event);
    return found;
}

QString calendarText(icalcomponent* calendar, icalproperty_kind kind)
{
    icalproperty* property = icalcomponent_get_first_property(calendar, kind);
    return property ? QString::fromUtf8(icalproperty_get_value_as_string(property)) : QString();
}

}  // namespace

CalendarFile Read(const QString& path, int occurrences)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot open " + path.toStdString());
    const std::unique_ptr<icalcomponent, ComponentFree> calendar(icalcomponent_new_from_string(file.readAll().constData()));
    // A null result is tested first, since the kind can only be asked of a real component. libical
    // wraps several top-level components in a root of another kind, so a file with two calendars
    // is refused too.
    if (!calendar || icalcomponent_isa(calendar.get()) != ICAL_VCALENDAR_COMPONENT)
        throw std::runtime_error("libical finds no calendar in " + path.toStdString());
    // libical marks what it could not parse with X-LIC-ERROR properties.
    if (const int errors = icalcomponent_count_errors(calendar.get()); errors > 0)
        throw std::runtime_error("libical finds " + std::to_string(errors) + " errors in " + path.toStdString());

    CalendarFile found{calendarText(calendar.get(), ICAL_PRODID_PROPERTY),
                       calendarText(calendar.get(), ICAL_VERSION_PROPERTY), {}};
    // libical keeps the loop's position inside the component being walked. The alarm loop walks
    // the event, not the calendar, so it does not disturb this one.
    for (icalcomponent* event = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT); event;
         event = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT))
        found.events.append(eventOf(event, occurrences));
    return found;
}

}  // namespace LibicalCalendar
