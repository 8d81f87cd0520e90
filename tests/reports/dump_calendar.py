"""Prints as JSON what a calendar reader finds in an .ics file.

The tests read our calendars through this independent reader (icalendar, with
dateutil expanding the rules), never through the library that wrote them.
Usage: python3 dump_calendar.py FILE.ics OCCURRENCES
"""
import datetime
import itertools
import json
import sys

import icalendar
from dateutil.rrule import rrulestr


def day_text(value):
    return value.isoformat() if isinstance(value, datetime.date) else ""


def is_day(value):
    return isinstance(value, datetime.date) and not isinstance(value, datetime.datetime)


def occurrences(event, count):
    start = event.decoded("DTSTART")
    if "RRULE" not in event:
        return [day_text(start)]
    rule = rrulestr(event["RRULE"].to_ical().decode(),
                    dtstart=datetime.datetime.combine(start, datetime.time()))
    return [moment.date().isoformat() for moment in itertools.islice(rule, count)]


def alarm_entry(alarm):
    return {
        "action": str(alarm.get("ACTION", "")),
        "description": str(alarm.get("DESCRIPTION", "")),
        "triggerSeconds": int(alarm.decoded("TRIGGER").total_seconds()),
    }


def event_entry(event, count):
    start, end = event.decoded("DTSTART"), event.decoded("DTEND")
    stamp = event.decoded("DTSTAMP")
    return {
        "uid": str(event.get("UID", "")),
        "summary": str(event.get("SUMMARY", "")),
        "description": str(event.get("DESCRIPTION", "")),
        "url": str(event.get("URL", "")),
        "rule": event["RRULE"].to_ical().decode() if "RRULE" in event else "",
        "start": day_text(start),
        "end": day_text(end),
        "allDay": is_day(start) and is_day(end),
        "stamp": stamp.strftime("%Y%m%dT%H%M%SZ") if stamp.utcoffset() == datetime.timedelta(0) else "",
        "occurrences": occurrences(event, count),
        "alarms": [alarm_entry(alarm) for alarm in event.walk("VALARM")],
    }


def main(path, count):
    with open(path, "rb") as source:
        calendar = icalendar.Calendar.from_ical(source.read())
    json.dump({"productId": str(calendar.get("PRODID", "")),
               "version": str(calendar.get("VERSION", "")),
               "events": [event_entry(event, count) for event in calendar.walk("VEVENT")]},
              sys.stdout)


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]))
