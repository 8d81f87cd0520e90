/*
 * Turns subscription records into one iCalendar text and hands it to SafeWrite. Write takes a uid
 * for each record, asks placementOf whether the renewal can become an event, and lets eventOf
 * build it with its summary, description, recurrence rule and reminder. The whole calendar is
 * built and serialised in memory before SafeWrite is called, so a refused recurrence rule or an
 * empty calendar throws with nothing written. EventCount asks the same placementOf, so its count
 * agrees with the events Write adds for the same records.
 */
#include "CalendarExport.h"

#include "DateText.h"
#include "EventUids.h"
#include "Fields.h"
#include "Helpers.h"
#include "PaymentSchedule.h"
#include "RenewalRule.h"
#include "SafeWrite.h"
#include "SubscriptionExtras.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QIODevice>
#include <QStringList>

#include <libical/ical.h>

#include <memory>
#include <optional>
#include <stdexcept>

namespace {

// Used by both the reminder's wording and its trigger, which must name the same number of days.
constexpr int ReminderDays = 3;

QString tr(const char* text)
{
    return QCoreApplication::translate("CalendarExport", text);
}

// icalcomponent_free also frees the children, so holding the calendar covers each event and alarm
// already attached to it.
struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

// Through QString, so that bytes a hand-edited file got wrong cannot make the file invalid UTF-8.
// RFC 5545 text holds no control characters but the tab, and libical takes C strings, which
// a NUL would cut short. A note's line breaks are its own, and libical escapes them.
QString text(std::string_view field, bool keepLineBreaks = false)
{
    QString text = QString::fromUtf8(field.data(), static_cast<qsizetype>(field.size()));
    // CR LF pairs go first: the other way round, each pair would become two line breaks.
    if (keepLineBreaks)
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Works on UTF-16 units; the values replaced lie below the surrogates, so characters stored as
    // pairs pass unchanged. Without keepLineBreaks a line break becomes U+FFFD too.
    for (QChar& c : text)
        if ((c.unicode() < 0x20 && c != QLatin1Char('\t') && !(keepLineBreaks && c == QLatin1Char('\n')))
            || c.unicode() == 0x7F)
            c = QChar::ReplacementCharacter;
    return text;
}

bool isChosen(std::string_view field)
{
    return !Helpers::Trimmed(field).empty() && !DateText::EqualsWord(Helpers::Trimmed(field), DataWord::Choose);
}

// Joins name and cost with a space, so "Gym" and "9.99" give "Gym 9.99". Blank fields are skipped;
// with both blank the result is empty, which eventOf and reminder check for.
QString summaryOf(const SubscriptionRecord& record)
{
    QStringList parts;
    for (const std::size_t key : {Field::Name, Field::Cost})
        if (!Helpers::Trimmed(record.field(key)).empty())
            parts.append(text(record.field(key)));
    return parts.join(QLatin1Char(' '));
}

// The note first, as the user wrote it, then the fields that say where the payment goes.
QString descriptionOf(const SubscriptionRecord& record, const std::string& note)
{
    const struct {
        std::size_t key;
        QString label;
    } shown[] = {{Field::Type, tr("Type")}, {Field::Platform, tr("Platform")},
                 {Field::PaymentGateway, tr("Payment Gateway")}};
    QStringList lines;
    for (const auto& field : shown)
        if (isChosen(record.field(field.key)))
            lines.append(field.label + QStringLiteral(": ") + text(record.field(field.key)));
    QStringList parts;
    if (!Helpers::Trimmed(note).empty())
        parts.append(text(note, true));
    if (!lines.isEmpty())
        parts.append(lines.join(QLatin1Char('\n')));
    return parts.join(QStringLiteral("\n\n"));
}

// Starting from the null date marks the value as a date without a time, which makes the event
// all-day; a null time would put it at midnight instead.
icaltimetype dayOf(const CalendarDate& date)
{
    icaltimetype day = icaltime_null_date();
    day.year = date.year;
    day.month = date.month;
    day.day = date.day;
    return day;
}

// Where a row's event starts. libical holds no day after the year 3000: it writes one as
// DTSTART:00000000T000000, which calendar programs cannot read. The event ends the day after
// the renewal, so that day must fit too.
struct Placement {
    std::optional<CalendarDate> renewal;  // nothing: left out
    bool paysNothing = false;  // ended before its renewal: no event, and nothing wrong
};

Placement placementOf(const SubscriptionRecord& record)
{
    const auto schedule = PaymentSchedule::Of(record);
    // The day after is tested because it becomes DTEND: a renewal on 3000-12-31 would end on
    // 3001-01-01 and is left out. This test comes before the one on the end date, so such a row
    // counts as left out even when it ended earlier.
    if (!schedule || !icaltime_is_valid_time(dayOf(schedule->Renewal().addDays(1))))
        return {};
    // An end date equal to the renewal still gets its event; an earlier one pays nothing.
    if (schedule->Ends() && *schedule->Ends() < schedule->Renewal())
        return {std::nullopt, true};
    return {schedule->Renewal()};
}

icaltimetype utcStamp(const LocalDateTime& now)
{
    // DTSTAMP must be in UTC, so the local date and time are converted by the machine's time zone.
    // The milliseconds fit an int: a day's last second gives 86399000.
    const QDateTime local(QDate(now.date.year, now.date.month, now.date.day),
                          QTime::fromMSecsSinceStartOfDay(now.secondsOfDay * 1000), Qt::LocalTime);
    return icaltime_from_timet_with_zone(static_cast<time_t>(local.toSecsSinceEpoch()), 0,
                                         icaltimezone_get_utc_timezone());
}

icalcomponent* reminder(const QString& summary)
{
    icalcomponent* alarm = icalcomponent_new_valarm();
    icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    const QString message = summary.isEmpty() ? tr("A subscription is due in %1 days.").arg(ReminderDays)
                                              : tr("%1 is due in %2 days.").arg(summary).arg(ReminderDays);
    icalcomponent_add_property(alarm, icalproperty_new_description(message.toUtf8().constData()));
    // A null time makes libical write the duration instead. Minus three days, -P3D, counts back
    // from the event's start: a renewal on the 10th reminds at the start of the 7th.
    icaltriggertype trigger{};
    trigger.time = icaltime_null_time();
    trigger.duration = icaldurationtype_null_duration();
    trigger.duration.is_neg = 1;
    trigger.duration.days = ReminderDays;
    icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
    return alarm;
}

icalcomponent* eventOf(const SubscriptionRecord& record, const CalendarDate& renewal, const QByteArray& uid,
                       const icaltimetype& stamp)
{
    icalcomponent* event = icalcomponent_new_vevent();
    icalcomponent_add_property(event, icalproperty_new_uid(uid.constData()));
    icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp));
    icalcomponent_add_property(event, icalproperty_new_dtstart(dayOf(renewal)));
    // DTEND is exclusive, so a one-day event on the 10th ends on the 11th.
    icalcomponent_add_property(event, icalproperty_new_dtend(dayOf(renewal.addDays(1))));
    const QString summary = summaryOf(record);
    if (!summary.isEmpty())
        icalcomponent_add_property(event, icalproperty_new_summary(summary.toUtf8().constData()));
    // Extras are read just from records longer than Field::Count; a shorter one gets default
    // values here.
    const SubscriptionExtras extras =
        record.size() > Field::Count ? SubscriptionExtras::Of(record) : SubscriptionExtras{};
    if (const QString description = descriptionOf(record, extras.note); !description.isEmpty())
        icalcomponent_add_property(event, icalproperty_new_description(description.toUtf8().constData()));
    if (const QString url = text(Helpers::Trimmed(extras.url)); !url.isEmpty())
        icalcomponent_add_property(event, icalproperty_new_url(url.toUtf8().constData()));
    // A payment takes none of the day's time.
    icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    // Without a rule the event stands once. libical reports a rule it cannot parse through its
    // frequency, not by throwing, so that is checked before the rule is used.
    if (const auto rule = RenewalRule::For(record)) {
        const icalrecurrencetype recurrence = icalrecurrencetype_from_string(rule->c_str());
        if (recurrence.freq == ICAL_NO_RECURRENCE)
            throw std::logic_error("libical refused the recurrence rule " + *rule);
        icalcomponent_add_property(event, icalproperty_new_rrule(recurrence));
    }
    icalcomponent_add_component(event, reminder(summary));
    return event;
}

QByteArray serialised(icalcomponent* calendar)
{
    // The _r variant returns a buffer the caller must free, so the bytes are copied out first.
    char* text = icalcomponent_as_ical_string_r(calendar);
    if (!text)
        throw std::runtime_error(icalerror_strerror(icalerrno));
    const QByteArray bytes(text);
    icalmemory_free_buffer(text);
    return bytes;
}

}  // namespace

std::size_t CalendarExport::EventCount(const RecordList& records)
{
    std::size_t count = 0;
    for (const RecordPtr& record : records)
        if (placementOf(*record).renewal)
            ++count;
    return count;
}

CalendarExport::Outcome CalendarExport::Write(const QString& destination, const RecordList& records,
                                              const LocalDateTime& now)
{
    Component calendar(icalcomponent_new_vcalendar());
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Vantrell//Vantrell Subscriptions//EN"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    const icaltimetype stamp = utcStamp(now);
    EventUids uids;
    Outcome outcome;
    for (const RecordPtr& record : records) {
        // Numbered over every row, so a row whose date becomes readable renumbers none of the others.
        const QByteArray uid = uids.Next(*record);
        const Placement placement = placementOf(*record);
        if (!placement.renewal) {
            outcome.leftOut += placement.paysNothing ? 0 : 1;
            continue;
        }
        icalcomponent_add_component(calendar.get(), eventOf(*record, *placement.renewal, uid, stamp));
        ++outcome.events;
    }
    if (outcome.events == 0)
        throw std::invalid_argument(tr("No subscription has a renewal date that can be read.").toStdString());
    const QByteArray bytes = serialised(calendar.get());
    SafeWrite::ToDevice(destination, [&bytes](QIODevice& device) { device.write(bytes); });
    return outcome;
}
