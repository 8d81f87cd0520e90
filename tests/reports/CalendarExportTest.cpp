/*
 * Checks CalendarExport by writing .ics files from subscription records and reading them back,
 * through libical or Python's icalendar, into one common CalendarFile form. Renewals() is the
 * shared table: initTestCase() exports it once as a single calendar, keeps what each reader found
 * in renewals_, and several data-driven tests then look their event up there by its summary. The
 * other tests write small files of their own into folder_, which init() replaces before each test
 * function and data row. The export's clock is passed in, so its time stamps can be foretold. The
 * later tests cover uids across exports, records that get no event, and writes that must fail
 * without touching what is there.
 */
#include "../support/TestFiles.h"
#include "CalendarExport.h"
#include "Fields.h"
#include "LibicalCalendar.h"
#include "PythonCalendar.h"
#include "PaymentSchedule.h"
#include "RollForward.h"
#include "SafeWrite.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>

namespace {

// 20 December 2024, 09:30 on this machine's clock.
const LocalDateTime Now{{2024, 12, 20}, 9 * 3600 + 30 * 60};
// Two years are at most 731 days, so a daily payment has at most 732 dates with both ends counted.
// The surplus lets eventsFollowTheScheduleFor24Months() look at the first date past the window.
constexpr int Occurrences = 740;  // a daily payment's 24 months and a few more
// Comes to -259200 seconds, counted from the event's start back to the reminder.
constexpr qint64 ThreeDaysBefore = -3 * 24 * 3600;

enum class Reader { Libical, Python };
// In the order of Reader's values. AddReaderRows() pairs names and values by hand, so a new reader
// needs an entry here, a call there, a branch in Read() and a calendar in initTestCase().
const char* const ReaderNames[] = {"libical", "icalendar"};

// The default limit suits the schedule comparison; a test that looks only at uids, starts or the
// number of events can pass 1.
CalendarFile Read(Reader reader, const QString& path, int occurrences = Occurrences)
{
    return reader == Reader::Libical ? LibicalCalendar::Read(path, occurrences)
                                     : PythonCalendar::Read(path, occurrences);
}

// The texts go in by position: name, type, platform, payment gateway, cost, billing cycle, last
// payment, renewal, expiry. A text left out in the middle would shift those after it, so blanks
// are written as empty texts.
RecordPtr Subscription(std::initializer_list<std::string_view> fields)
{
    return std::make_shared<SubscriptionRecord>(fields);
}

// A subscription whose renewal the calendar must follow; its event's summary is "NAME $9.99".
struct Renewal {
    // Must be unique in the table. The event is found by its summary, and CalendarFile::Event()
    // returns the first match, so a second row of the same name would be checked against the first
    // one's event.
    const char* name;
    // Matched without regard to case or doubled blanks: "mONTHLY" and "every  28 days" both
    // repeat. A cycle that is not recognised gives a single event.
    const char* cycle;
    // May be empty. It settles which day is meant when the renewal sits on a short month's last
    // day: 02/28/2025 after 01/31/2025 goes on to 03/31, but after 01/28/2025 it goes on to 03/28.
    const char* lastPayment;
    // Month, day, year. The first occurrence falls on this very day, whatever the rule.
    const char* renewal;
    // The payment repeats only when this is "No", in any case; "Yes", "-Choose-" and a blank each
    // leave one event without a rule.
    const char* expires;
    const char* rule;  // as the file must hold it, its parts in any order; empty for none
    // Holds at least one date, because eventsFallOnTheRenewalDates() takes the expected start from
    // the first.
    QList<QDate> first;  // the first dates it falls on; all of them when it ends
    // Never null, since RecordOf() looks at its first character to tell whether there is an end.
    const char* ends = "";  // its end date; empty for none
};

// A row added here is exported by initTestCase() and checked by three tests, under both readers.
// It must make exactly one event, as initTestCase() compares the number of events with the number
// of rows, and its renewal must be readable, as ScheduledDates() uses the schedule without asking
// whether there is one.
QList<Renewal> Renewals()
{
    // The rules avoid naming a day that some months lack, because a calendar skips such months
    // instead of moving the date. BYMONTHDAY=-1 is the month's last day, which serves for the
    // 31st. For the 30th, BYMONTHDAY=28,29,30 with BYSETPOS=-1 takes the last of these that the
    // month has: 28 in February 2025, 29 in February 2024, 30 in March. A yearly payment on 29
    // February likewise asks for February's last day, since plain FREQ=YEARLY would fall only in
    // leap years.
    return {
        {"monthly across the year turn", "Monthly", "11/15/2024", "12/15/2024", "No", "FREQ=MONTHLY;BYMONTHDAY=15",
         {{2024, 12, 15}, {2025, 1, 15}, {2025, 2, 15}, {2025, 3, 15}}},
        {"monthly on the 31st", "Monthly", "12/31/2024", "01/31/2025", "No", "FREQ=MONTHLY;BYMONTHDAY=-1",
         {{2025, 1, 31}, {2025, 2, 28}, {2025, 3, 31}, {2025, 4, 30}, {2025, 5, 31}}},
        {"monthly cut to February, the 31st kept", "Monthly", "01/31/2025", "02/28/2025", "No",
         "FREQ=MONTHLY;BYMONTHDAY=-1", {{2025, 2, 28}, {2025, 3, 31}, {2025, 4, 30}}},
        {"monthly on the 30th", "Monthly", "12/30/2024", "01/30/2025", "No",
         "FREQ=MONTHLY;BYMONTHDAY=28,29,30;BYSETPOS=-1",
         {{2025, 1, 30}, {2025, 2, 28}, {2025, 3, 30}, {2025, 4, 30}, {2025, 5, 30}}},
        {"monthly on the 30th, leap February", "Monthly", "12/30/2023", "01/30/2024", "No",
         "FREQ=MONTHLY;BYMONTHDAY=28,29,30;BYSETPOS=-1", {{2024, 1, 30}, {2024, 2, 29}, {2024, 3, 30}}},
        {"monthly on the 29th", "Monthly", "12/29/2024", "01/29/2025", "No", "FREQ=MONTHLY;BYMONTHDAY=28,29;BYSETPOS=-1",
         {{2025, 1, 29}, {2025, 2, 28}, {2025, 3, 29}}},
        {"monthly on the 29th, leap February", "Monthly", "12/29/2023", "01/29/2024", "No",
         "FREQ=MONTHLY;BYMONTHDAY=28,29;BYSETPOS=-1", {{2024, 1, 29}, {2024, 2, 29}, {2024, 3, 29}}},
        {"monthly, a true 28th", "Monthly", "01/28/2025", "02/28/2025", "No", "FREQ=MONTHLY;BYMONTHDAY=28",
         {{2025, 2, 28}, {2025, 3, 28}, {2025, 4, 28}}},
        {"quarterly across the year turn", "Quarterly", "08/15/2024", "11/15/2024", "No",
         "FREQ=MONTHLY;INTERVAL=3;BYMONTHDAY=15", {{2024, 11, 15}, {2025, 2, 15}, {2025, 5, 15}, {2025, 8, 15}}},
        {"quarterly on the 31st", "Quarterly", "08/31/2024", "11/30/2024", "No", "FREQ=MONTHLY;INTERVAL=3;BYMONTHDAY=-1",
         {{2024, 11, 30}, {2025, 2, 28}, {2025, 5, 31}, {2025, 8, 31}, {2025, 11, 30}}},
        {"quarterly month ends, the 31st kept", "Quarterly", "11/30/2024", "02/28/2025", "No",
         "FREQ=MONTHLY;INTERVAL=3;BYMONTHDAY=-1", {{2025, 2, 28}, {2025, 5, 31}, {2025, 8, 31}, {2025, 11, 30}}},
        {"every 6 months on the 31st", "Every 6 Months", "02/29/2024", "08/31/2024", "No",
         "FREQ=MONTHLY;INTERVAL=6;BYMONTHDAY=-1", {{2024, 8, 31}, {2025, 2, 28}, {2025, 8, 31}, {2026, 2, 28}}},
        {"annually", "Annually", "03/18/2024", "03/18/2025", "No", "FREQ=YEARLY",
         {{2025, 3, 18}, {2026, 3, 18}, {2027, 3, 18}}},
        {"annually at the year's end", "Annually", "12/31/2023", "12/31/2024", "No", "FREQ=YEARLY",
         {{2024, 12, 31}, {2025, 12, 31}}},
        {"annually on 29 February", "Annually", "02/28/2023", "02/29/2024", "No", "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=-1",
         {{2024, 2, 29}, {2025, 2, 28}, {2026, 2, 28}, {2027, 2, 28}, {2028, 2, 29}}},
        {"annually on 29 February, from a common year", "Annually", "02/29/2024", "02/28/2025", "No",
         "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=-1", {{2025, 2, 28}, {2026, 2, 28}, {2027, 2, 28}, {2028, 2, 29}}},
        {"annually on a true 28 February", "Annually", "02/28/2024", "02/28/2025", "No", "FREQ=YEARLY",
         {{2025, 2, 28}, {2026, 2, 28}, {2027, 2, 28}, {2028, 2, 28}}},
        {"weekly across the year turn", "Weekly", "12/20/2024", "12/27/2024", "No", "FREQ=WEEKLY",
         {{2024, 12, 27}, {2025, 1, 3}, {2025, 1, 10}, {2025, 1, 17}}},
        {"every 2 weeks across the year turn", "Every 2 Weeks", "12/06/2024", "12/20/2024", "No",
         "FREQ=WEEKLY;INTERVAL=2", {{2024, 12, 20}, {2025, 1, 3}, {2025, 1, 17}, {2025, 1, 31}}},
        {"daily across the year turn", "Daily", "12/30/2024", "12/31/2024", "No", "FREQ=DAILY",
         {{2024, 12, 31}, {2025, 1, 1}, {2025, 1, 2}}},
        {"every 10 days", "Every 10 Days", "", "12/25/2024", "No", "FREQ=DAILY;INTERVAL=10",
         {{2024, 12, 25}, {2025, 1, 4}, {2025, 1, 14}}},
        {"every 28 days over February", "every  28 days", "12/06/2024", "01/03/2025", "No", "FREQ=WEEKLY;INTERVAL=4",
         {{2025, 1, 3}, {2025, 1, 31}, {2025, 2, 28}, {2025, 3, 28}}},
        {"every 2 months on the 31st", "Every 2 Months", "", "12/31/2024", "No", "FREQ=MONTHLY;INTERVAL=2;BYMONTHDAY=-1",
         {{2024, 12, 31}, {2025, 2, 28}, {2025, 4, 30}, {2025, 6, 30}, {2025, 8, 31}}},
        {"every 2 years on 29 February", "Every 2 Years", "", "02/29/2024", "No",
         "FREQ=YEARLY;INTERVAL=2;BYMONTH=2;BYMONTHDAY=-1", {{2024, 2, 29}, {2026, 2, 28}, {2028, 2, 29}}},
        {"every 3 years", "Every 3 Years", "", "06/15/2024", "No", "FREQ=YEARLY;INTERVAL=3",
         {{2024, 6, 15}, {2027, 6, 15}}},
        {"words in other case, one-digit date", "mONTHLY", "", "3/5/2025", "nO", "FREQ=MONTHLY;BYMONTHDAY=5",
         {{2025, 3, 5}, {2025, 4, 5}}},
        // A subscription that ends pays up to its end, that day included.
        {"monthly ending on a payment day", "Monthly", "11/15/2024", "12/15/2024", "No",
         "FREQ=MONTHLY;BYMONTHDAY=15;UNTIL=20250315", {{2024, 12, 15}, {2025, 1, 15}, {2025, 2, 15}, {2025, 3, 15}},
         "03/15/2025"},
        {"weekly ending between payments", "Weekly", "12/20/2024", "12/27/2024", "No", "FREQ=WEEKLY;UNTIL=20250114",
         {{2024, 12, 27}, {2025, 1, 3}, {2025, 1, 10}}, "01/14/2025"},
        // Paid by hand, or left where it is by the roll-forward: one event.
        {"paid by hand", "Monthly", "02/18/2025", "03/18/2025", "Yes", "", {{2025, 3, 18}}},
        {"expiry unchosen", "Monthly", "02/18/2025", "03/18/2025", "-Choose-", "", {{2025, 3, 18}}},
        {"expiry blank", "Monthly", "02/18/2025", "03/18/2025", "", "", {{2025, 3, 18}}},
        {"cycle unchosen", "-Choose-", "02/18/2025", "03/18/2025", "No", "", {{2025, 3, 18}}},
        {"cycle unknown", "Fortnightly", "02/18/2025", "03/18/2025", "No", "", {{2025, 3, 18}}},
    };
}

RecordPtr RecordOf(const Renewal& renewal)
{
    // The first four texts after the name are the same for every row, so that only the dates, the
    // cycle and the expiry make the rows differ.
    RecordPtr record = Subscription({renewal.name, "Streaming", "Web", "Card", "$9.99", renewal.cycle,
                                     renewal.lastPayment, renewal.renewal, renewal.expires});
    // The end date is no positional field but a "key=value" text behind the others, so it goes to
    // size(), the first free position. Rows without an end get no such text at all.
    if (*renewal.ends)
        record->setField(record->size(), "ends=" + std::string(renewal.ends));
    return record;
}

// The cost must be the one RecordOf() writes. If the two drift apart, Event() finds nothing and
// hands back an empty event, and the tests fail on its missing start instead of on the real cause.
QString SummaryOf(const Renewal& renewal)
{
    return QString::fromUtf8(renewal.name) + " $9.99";
}

// The payment dates of the row's schedule in the 24 months from its renewal.
QList<QDate> ScheduledDates(const Renewal& renewal)
{
    // The expected dates come from PaymentSchedule, not from the table, so the test holds the
    // calendar to the same dates the schedule gives over a far longer stretch than the few listed
    // in `first`.
    const auto schedule = PaymentSchedule::Of(*RecordOf(renewal));
    const QDate first(schedule->Renewal().year, schedule->Renewal().month, schedule->Renewal().day);
    // addMonths() cuts to the end of a shorter month: 02/29/2024 gives 02/28/2026, which is just
    // where the second payment of the "every 2 years on 29 February" row falls.
    const QDate last = first.addMonths(24);
    QList<QDate> dates;
    // Both ends count. A monthly payment from 12/15/2024 has 25 dates up to 12/15/2026, not 24.
    for (const CalendarDate& date : schedule->DatesBetween(schedule->Renewal(), {last.year(), last.month(), last.day()}))
        dates.append(QDate(date.year, date.month, date.day));
    return dates;
}

// Calls `add` once for each reader. Callers put the reader's name at the front of their row names,
// so a failure shows at once which reader disagrees.
void AddReaderRows(const std::function<void(const char* reader, Reader)>& add)
{
    add(ReaderNames[0], Reader::Libical);
    add(ReaderNames[1], Reader::Python);
}

// Keeps the events' order in the file, which the uid tests rely on when they pick out twins by
// index.
QStringList Uids(const CalendarFile& calendar)
{
    QStringList uids;
    for (const CalendarEvent& event : calendar.events)
        uids.append(event.uid);
    return uids;
}

}  // namespace

// Lets QTest carry a Reader in a data column. The macro has to stand at global scope, after the
// enum and outside its namespace.
Q_DECLARE_METATYPE(Reader)

class CalendarExportTest : public QObject {
    Q_OBJECT

private:
    // Usable only once init() has run, as folder_ is empty until then.
    QString PathOf(const QString& name) const { return folder_->filePath(name); }

    // Optional so that init() can put a new folder in its place; emplace() destroys the old
    // QTemporaryDir first, which deletes that folder with its files.
    std::optional<QTemporaryDir> folder_;
    // The calendar of every Renewals() row, as each reader finds it.
    QMap<Reader, CalendarFile> renewals_;

private slots:
    void initTestCase();
    void init();

    void calendarHoldsStampedAllDayEvents_data();
    void calendarHoldsStampedAllDayEvents();
    void eventsFallOnTheRenewalDates_data();
    void eventsFallOnTheRenewalDates();
    void eventsFollowTheScheduleFor24Months_data();
    void eventsFollowTheScheduleFor24Months();
    void eventTexts_data();
    void eventTexts();
    void eventNoteAndWebAddress_data();
    void eventNoteAndWebAddress();
    void uidsSurviveAnotherExport();
    void twinsKeepTheirUidsWhenAnEarlierTwinBecomesReadable();
    void renewalsNoCalendarHoldsAreLeftOut_data();
    void renewalsNoCalendarHoldsAreLeftOut();
    void anEndBeforeTheRenewalHasNoEvent();
    void noEventWritesNothing();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
};

void CalendarExportTest::initTestCase()
{
    // A folder of its own, because QTest runs initTestCase() before the first init() and folder_
    // does not exist yet. It is deleted when this function returns.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    RecordList records;
    for (const Renewal& renewal : Renewals())
        records.push_back(RecordOf(renewal));
    const QString path = folder.filePath("renewals.ics");
    const CalendarExport::Outcome outcome = CalendarExport::Write(path, records, Now);
    // Also proves that the table itself is sound: a row whose date could not be read would show up
    // here as a missing event. When initTestCase() fails, QTest runs none of the tests.
    QCOMPARE(outcome.events, records.size());
    QCOMPARE(outcome.leftOut, std::size_t(0));
    // Both readings happen now, while the file still exists, and only once, since every row
    // expands up to 740 dates.
    renewals_.insert(Reader::Libical, Read(Reader::Libical, path));
    renewals_.insert(Reader::Python, Read(Reader::Python, path));
}

void CalendarExportTest::init()
{
    folder_.emplace();
    QVERIFY(folder_->isValid());
}

void CalendarExportTest::calendarHoldsStampedAllDayEvents_data()
{
    QTest::addColumn<Reader>("reader");
    AddReaderRows([](const char* name, Reader reader) { QTest::newRow(name) << reader; });
}

void CalendarExportTest::calendarHoldsStampedAllDayEvents()
{
    QFETCH(Reader, reader);
    // value() returns a copy; binding it to a const reference keeps that copy alive to the end of
    // the function.
    const CalendarFile& calendar = renewals_.value(reader);
    QCOMPARE(calendar.productId, "-//Vantrell//Vantrell Subscriptions//EN");
    QCOMPARE(calendar.version, "2.0");
    QCOMPARE(calendar.events.size(), Renewals().size());
    // Now is local time and the file holds UTC, so the expected stamp is worked out with this
    // machine's own time zone. One hour east of Greenwich, 09:30 becomes 20241220T083000Z. The
    // quotes keep T and Z as letters in the format.
    const QString stamp = QDateTime(QDate(2024, 12, 20), QTime(9, 30), Qt::LocalTime)
                              .toUTC()
                              .toString("yyyyMMdd'T'hhmmss'Z'");
    for (const CalendarEvent& event : calendar.events) {
        QVERIFY2(event.allDay, qPrintable(event.summary));
        // An all-day event's end is exclusive in iCalendar: one on 12/15/2024 ends on 12/16/2024
        // and still covers a single day.
        QCOMPARE(event.end, event.start.addDays(1));
        QCOMPARE(event.stamp, stamp);
        // Has to come before the two checks below it, because constFirst() must not be called on
        // an empty list. QCOMPARE leaves the function when it fails.
        QCOMPARE(event.alarms.size(), 1);
        QCOMPARE(event.alarms.constFirst().action, "DISPLAY");
        QCOMPARE(event.alarms.constFirst().triggerSeconds, ThreeDaysBefore);
    }
}

void CalendarExportTest::eventsFallOnTheRenewalDates_data()
{
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QList<QDate>>("first");
    // One row for each pair of reader and renewal, named like "libical: annually".
    AddReaderRows([](const char* name, Reader reader) {
        for (const Renewal& renewal : Renewals())
            QTest::addRow("%s: %s", name, renewal.name)
                << reader << SummaryOf(renewal) << QString(renewal.rule) << renewal.first;
    });
}

void CalendarExportTest::eventsFallOnTheRenewalDates()
{
    QFETCH(Reader, reader);
    QFETCH(QString, summary);
    QFETCH(QString, rule);
    QFETCH(QList<QDate>, first);
    // An event that is missing comes back empty, not as an error; its invalid start then fails the
    // comparison with the first date.
    const CalendarEvent event = renewals_.value(reader).Event(summary);
    QCOMPARE(event.ruleParts, SortedRuleParts(rule));
    QCOMPARE(event.start, first.constFirst());
    // A payment without a rule or with an UNTIL has an end, so its dates must match to the last
    // one: weekly from 12/27/2024 until 01/14/2025 gives 12/27, 01/03 and 01/10, and a fourth date
    // would be wrong. An open rule runs on to the reader's limit, so only its beginning is
    // compared.
    if (rule.isEmpty() || rule.contains("UNTIL="))
        QCOMPARE(event.occurrences, first);
    else
        QCOMPARE(event.occurrences.mid(0, first.size()), first);
}

void CalendarExportTest::eventsFollowTheScheduleFor24Months_data()
{
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QList<QDate>>("dates");
    AddReaderRows([](const char* name, Reader reader) {
        for (const Renewal& renewal : Renewals())
            QTest::addRow("%s: %s", name, renewal.name) << reader << SummaryOf(renewal) << ScheduledDates(renewal);
    });
}

void CalendarExportTest::eventsFollowTheScheduleFor24Months()
{
    QFETCH(Reader, reader);
    QFETCH(QString, summary);
    QFETCH(QList<QDate>, dates);
    const QList<QDate> occurrences = renewals_.value(reader).Event(summary).occurrences;
    // mid() would quietly return a shorter list, so this names the reader's limit as the cause
    // before the dates are compared.
    QVERIFY2(occurrences.size() >= dates.size(), "the reader expanded too few dates");
    QCOMPARE(occurrences.mid(0, dates.size()), dates);
    // The next date after the compared ones must lie past the 24 months, or the calendar holds a
    // payment the schedule lacks. Monthly from 12/15/2024, the 26th date is 01/15/2027, later than
    // 12/15/2026. For a payment that ended on 03/15/2025, a stray 04/15/2025 fails here. When the
    // calendar has no further date there is nothing to check.
    if (occurrences.size() > dates.size())
        QVERIFY(occurrences[dates.size()] > dates.constFirst().addMonths(24));
}

void CalendarExportTest::eventTexts_data()
{
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<QByteArrayList>("fields");  // name, type, platform, payment gateway, cost
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("reminder");

    // Long enough for the writer to fold its lines, with letters of two bytes on the way.
    const QByteArray longName = QByteArray("Bücherstube Überall ").repeated(5).trimmed();
    // Captures by reference are enough, as AddReaderRows() calls the lambda before it returns.
    AddReaderRows([&](const char* name, Reader reader) {
        // Starts a row and fills in its reader; the caller adds the other columns in the order
        // declared above. The return type is written out because the lambda would otherwise try to
        // return QTestData by value, which cannot be copied.
        auto row = [&](const char* what) -> QTestData& { return QTest::addRow("%s: %s", name, what) << reader; };
        row("every field") << QByteArrayList{"Netflix", "Streaming", "Web", "Card", "$15.49"} << "Netflix $15.49"
                           << "Type: Streaming\nPlatform: Web\nPayment Gateway: Card"
                           << "Netflix $15.49 is due in 3 days.";
        row("no cost") << QByteArrayList{"Library", "Bill", "", "", ""} << "Library" << "Type: Bill"
                       << "Library is due in 3 days.";
        // "-Choose-" in any case and a text of blanks count as not given, so their lines are
        // missing from the description and no bare label remains.
        row("unchosen and blank fields") << QByteArrayList{"Gym", "-Choose-", "  ", "-choose-", "$30.00"}
                                         << "Gym $30.00" << "" << "Gym $30.00 is due in 3 days.";
        row("a cost alone") << QByteArrayList{"", "", "", "", "$5.00"} << "$5.00" << "" << "$5.00 is due in 3 days.";
        // Having neither name nor cost does not cost the record its event; only the reminder then
        // needs words of its own to name the subscription.
        row("nothing at all") << QByteArrayList{"", "", "", "", ""} << "" << ""
                              << "A subscription is due in 3 days.";
        // Comma, semicolon and backslash have to be escaped in iCalendar text. The readers undo
        // that, so the expected texts are the plain ones, and an escape missed or made twice would
        // show.
        row("commas, semicolons and a backslash")
            << QByteArrayList{"Café, Bar; \"Pro\"", "Food\\Drink", "App; Web", "Card, Visa", "€4,50"}
            << QString::fromUtf8("Café, Bar; \"Pro\" €4,50")
            << QString::fromUtf8("Type: Food\\Drink\nPlatform: App; Web\nPayment Gateway: Card, Visa")
            << QString::fromUtf8("Café, Bar; \"Pro\" €4,50 is due in 3 days.");
        // The name has 109 bytes in UTF-8, while RFC 5545 asks for lines of at most 75 bytes. A
        // fold that lands inside a two-byte letter must not spoil it when the line is joined
        // again.
        row("folded lines") << QByteArrayList{longName, "Books", "", "", "$1.00"}
                            << QString::fromUtf8(longName + " $1.00") << "Type: Books"
                            << QString::fromUtf8(longName + " $1.00 is due in 3 days.");
        // A lone e9 byte begins a longer UTF-8 sequence that never comes, so it is replaced by
        // U+FFFD, whose own bytes are ef, bf and bd.
        row("bytes that are not UTF-8") << QByteArrayList{"Caf\xe9", "", "", "", "$1.00"}
                                        << QString::fromUtf8("Caf\xef\xbf\xbd $1.00") << ""
                                        << QString::fromUtf8("Caf\xef\xbf\xbd $1.00 is due in 3 days.");
        // RFC 5545 text holds no control characters but the tab; each becomes one U+FFFD. The
        // tab is kept, and both readers give it back as a blank.
        row("a NUL keeps what follows") << QByteArrayList{QByteArray("Net\0flix", 8), "", "", "", "$1.00"}
                                        << QString::fromUtf8("Net\uFFFDflix $1.00") << ""
                                        << QString::fromUtf8("Net\uFFFDflix $1.00 is due in 3 days.");
        // The literals are cut after each escape because a hex escape takes in every hex digit
        // that follows: "\x01b" would be one character, not a control character and a "b".
        row("control characters") << QByteArrayList{"a\x01" "b\x07" "c\x1b" "d\x7f" "e", "Food\x0b\tDrink", "x\x1fy", "",
                                                    "$1.00"}
                                  << QString::fromUtf8("a\uFFFDb\uFFFDc\uFFFDd\uFFFDe $1.00")
                                  << QString::fromUtf8("Type: Food\uFFFD Drink\nPlatform: x\uFFFDy")
                                  << QString::fromUtf8("a\uFFFDb\uFFFDc\uFFFDd\uFFFDe $1.00 is due in 3 days.");
    });
}

void CalendarExportTest::eventTexts()
{
    QFETCH(Reader, reader);
    QFETCH(QByteArrayList, fields);
    QFETCH(QString, summary);
    QFETCH(QString, description);
    QFETCH(QString, reminder);
    auto record = std::make_shared<SubscriptionRecord>();
    // A text's index is its field's key, so the rows must list their texts in the order name,
    // type, platform, payment gateway, cost.
    for (qsizetype key = 0; key < fields.size(); ++key)
        record->setField(static_cast<std::size_t>(key), fields[key].toStdString());
    // The field at this key holds the renewal date, and a record without a readable one gets no
    // event. No billing cycle is set, so the event does not repeat.
    record->setField(Field::AutoRenews, "03/18/2025");
    CalendarExport::Write(PathOf("texts.ics"), {record}, Now);

    const CalendarFile calendar = Read(reader, PathOf("texts.ics"));
    QCOMPARE(calendar.events.size(), 1);
    const CalendarEvent& event = calendar.events.constFirst();
    QCOMPARE(event.summary, summary);
    QCOMPARE(event.description, description);
    QCOMPARE(event.alarms.size(), 1);
    QCOMPARE(event.alarms.constFirst().description, reminder);
}

void CalendarExportTest::eventNoteAndWebAddress_data()
{
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<QByteArray>("line");  // the data file's line
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("url");

    // The fields are separated by tabs, as in the data file; rows append a tab and a "key=value"
    // text to add more.
    const QByteArray nine = "Netflix\tStreaming\tWeb\tCard\t$15.49\tMonthly\t02/18/2025\t03/18/2025\tYes";
    // The tabs around the three blank fields have to stay, or the cost would move into the place
    // of the type. With those fields blank, the description holds nothing but the note.
    const QByteArray bare = "Netflix\t\t\t\t$15.49\tMonthly\t02/18/2025\t03/18/2025\tYes";
    const QString fields = "Type: Streaming\nPlatform: Web\nPayment Gateway: Card";
    const QByteArray longNote = QByteArray("Bücherstube Überall, Konto; ").repeated(6).trimmed();
    AddReaderRows([&](const char* name, Reader reader) {
        auto row = [&](const char* what) -> QTestData& { return QTest::addRow("%s: %s", name, what) << reader; };
        // The doubled backslash puts a backslash and an "n" into the line, the data file's way to
        // write a line break. The note comes first, and an empty line parts it from the fields.
        row("a note before the fields, and a web address")
            << nine + "\tnote=Family plan\\nshared with Jo\turl=https://www.netflix.com/account?a=1,b;c"
            << "Family plan\nshared with Jo\n\n" + fields << "https://www.netflix.com/account?a=1,b;c";
        row("a note alone") << bare + "\tnote=Cancel by phone" << "Cancel by phone" << "";
        row("a web address alone, blanks around") << bare + "\turl= https://example.org/ " << ""
                                                    << "https://example.org/";
        row("what RFC 5545 escapes") << bare + "\tnote=a\\\\b, c; d\\te" << "a\\b, c; d\te" << "";
        // CRLF makes one break, not two, so the note comes back as three lines. The last character
        // is a raw control byte, not an escape.
        row("CR and CRLF are line breaks, other controls U+FFFD")
            << bare + "\tnote=one\\r\\ntwo\\rthree\x01" << QString::fromUtf8("one\ntwo\nthree\uFFFD") << "";
        row("folded lines") << bare + "\tnote=" + longNote << QString::fromUtf8(longNote) << "";
        // A blank note must not leave the parting empty line at the top, and texts with other keys
        // or with no "=" at all must not find their way into the description.
        row("a blank note and fields unknown to the calendar") << nine + "\tnote= \textra\tremind=off" << fields << "";
    });
}

void CalendarExportTest::eventNoteAndWebAddress()
{
    QFETCH(Reader, reader);
    QFETCH(QByteArray, line);
    QFETCH(QString, description);
    QFETCH(QString, url);
    // Goes through fromLine() instead of setting fields, so that the data file's escapes are
    // resolved the way they are for a stored line.
    CalendarExport::Write(PathOf("note.ics"),
                          {std::make_shared<SubscriptionRecord>(SubscriptionRecord::fromLine(line.toStdString()))}, Now);
    const CalendarFile calendar = Read(reader, PathOf("note.ics"));
    QCOMPARE(calendar.events.size(), 1);
    QCOMPARE(calendar.events.constFirst().description, description);
    QCOMPARE(calendar.events.constFirst().url, url);
}

void CalendarExportTest::uidsSurviveAnotherExport()
{
    // Builds new records on each call, so rolling the second list forward cannot alter the first.
    // Three Gym rows are exact twins; the fourth differs only in its platform and must count as
    // another subscription.
    auto subscriptions = [](const char* netflixCost) {
        return RecordList{
            Subscription({"Netflix", "Streaming", "Web", "Card", netflixCost, "Monthly", "11/18/2024", "12/18/2024", "No"}),
            Subscription({"Gym", "Fitness", "GymCo", "Debit", "$30.00", "Monthly", "11/30/2024", "12/31/2024", "No"}),
            Subscription({"Gym", "Fitness", "GymCo", "Debit", "$30.00", "Monthly", "11/30/2024", "12/31/2024", "No"}),
            Subscription({"Gym", "Fitness", "GymCo", "Debit", "$30.00", "Monthly", "11/30/2024", "12/31/2024", "No"}),
            Subscription({"Gym", "Fitness", "Other Club", "Debit", "$30.00", "Monthly", "11/30/2024", "12/31/2024", "No"}),
            Subscription({"Water", "Bill", "City", "Debit", "$46.75", "Annually", "", "01/09/2025", "Yes"}),
        };
    };
    CalendarExport::Write(PathOf("first.ics"), subscriptions("$15.49"), Now);
    const CalendarFile first = LibicalCalendar::Read(PathOf("first.ics"), 1);
    QStringList uids = Uids(first);

    // The first group, 40 hex digits, is the part that twins share; the optional second one tells
    // them apart.
    const QRegularExpression form("^([0-9a-f]{40})(-[0-9]+)?@vantrell-subscriptions$");
    for (const QString& uid : uids)
        QVERIFY2(form.match(uid).hasMatch(), qPrintable(uid));
    // A set drops duplicates, so equal sizes mean that no two events share a uid.
    QCOMPARE(QSet<QString>(uids.begin(), uids.end()).size(), uids.size());
    // Exact duplicates are numbered in file order.
    const QString gym = form.match(uids[1]).captured(1);
    // Index 0 is the first subscription, so the twins are at 1 to 3: the first has no number and
    // the next ones get -2 and -3. The parentheses keep the macro from taking the list's commas as
    // its own.
    QCOMPARE(uids.mid(1, 3), (QStringList{gym + "@vantrell-subscriptions", gym + "-2@vantrell-subscriptions",
                                          gym + "-3@vantrell-subscriptions"}));

    // Months later: the dates rolled on, Netflix costs more and the list is in another order.
    RecordList later = subscriptions("$17.99");
    // Rolls the list forward in place. Were nothing to change, the comparison below would say
    // nothing about uids surviving new dates.
    QVERIFY(RollForward::UpdateAll(later, {2025, 5, 1}).changed);
    std::reverse(later.begin(), later.end());
    CalendarExport::Write(PathOf("later.ics"), later, {{2025, 5, 1}, 8 * 3600});
    const CalendarFile again = LibicalCalendar::Read(PathOf("later.ics"), 1);
    const CalendarEvent netflix = again.Event("Netflix $17.99");
    QCOMPARE(netflix.start, QDate(2025, 5, 18));
    QCOMPARE(netflix.uid, first.Event("Netflix $15.49").uid);
    QStringList laterUids = Uids(again);
    // The list was reversed, so the uids are compared regardless of order. The twins are alike,
    // and it does not matter which of them now gets which number, only that the same uids are in
    // use.
    laterUids.sort();
    uids.sort();
    QCOMPARE(laterUids, uids);
}

// A twin without a readable date gets no event but still uses up its number. If it did not, the
// other two would move up by one as soon as its date was corrected, and a calendar that had
// imported them would take them for different events.
void CalendarExportTest::twinsKeepTheirUidsWhenAnEarlierTwinBecomesReadable()
{
    auto twins = [](const char* firstRenewal) {
        return RecordList{
            Subscription({"Gym", "Fitness", "GymCo", "Debit", "$30.00", "Monthly", "", firstRenewal, "No"}),
            Subscription({"Gym", "Fitness", "GymCo", "Debit", "$30.00", "Monthly", "", "12/31/2024", "No"}),
            Subscription({"Gym", "Fitness", "GymCo", "Debit", "$30.00", "Monthly", "", "12/15/2024", "No"}),
        };
    };
    CalendarExport::Write(PathOf("unreadable first.ics"), twins("soon"), Now);
    const QStringList before = Uids(LibicalCalendar::Read(PathOf("unreadable first.ics"), 1));
    QCOMPARE(before.size(), 2);

    CalendarExport::Write(PathOf("readable first.ics"), twins("12/20/2024"), Now);
    const QStringList after = Uids(LibicalCalendar::Read(PathOf("readable first.ics"), 1));
    QCOMPARE(after.size(), 3);
    // Leaves out the first twin, the one that has just gained an event; the other two must have
    // kept both their uids and their order.
    QCOMPARE(after.mid(1), before);
}

void CalendarExportTest::renewalsNoCalendarHoldsAreLeftOut_data()
{
    QTest::addColumn<QString>("renewal");
    QTest::addColumn<QDate>("eventDay");  // none when the row is left out
    QTest::newRow("empty") << "" << QDate();
    QTest::newRow("words") << "next month" << QDate();
    QTest::newRow("another form") << "2025-03-18" << QDate();
    QTest::newRow("no year") << "03/18" << QDate();
    QTest::newRow("month 13") << "13/18/2025" << QDate();
    QTest::newRow("day the month lacks") << "02/30/2025" << QDate();
    QTest::newRow("a fourth part") << "03/18/2025/1" << QDate();
    QTest::newRow("year 10000") << "03/18/10000" << QDate();
    // Readable, but libical holds no day after the year 3000, and the event ends the day after.
    QTest::newRow("year 5000") << "03/18/5000" << QDate();
    QTest::newRow("year 9998") << "03/18/9998" << QDate();
    QTest::newRow("last day of 3000, ending in 3001") << "12/31/3000" << QDate();
    // Ends on 12/31/3000, one day after its start, and so just fits.
    QTest::newRow("the last day libical holds") << "12/30/3000" << QDate(3000, 12, 30);
}

void CalendarExportTest::renewalsNoCalendarHoldsAreLeftOut()
{
    QFETCH(QString, renewal);
    QFETCH(QDate, eventDay);
    // The row under test stands between two good ones, which shows that leaving it out neither
    // stops the export nor disturbs its neighbours.
    const RecordList records{
        Subscription({"Kept", "Bill", "Web", "Card", "$1.00", "Monthly", "02/18/2025", "03/18/2025", "No"}),
        Subscription({"Tried", "Bill", "Web", "Card", "$2.00", "Monthly", "", renewal.toStdString(), "No"}),
        Subscription({"Also kept", "Bill", "Web", "Card", "$3.00", "Monthly", "", "04/01/2025", "Yes"}),
    };
    const std::size_t events = eventDay.isValid() ? 3 : 2;
    // EventCount() has to foretell what Write() does for the same records, including the rows it
    // drops.
    QCOMPARE(CalendarExport::EventCount(records), events);
    const CalendarExport::Outcome outcome = CalendarExport::Write(PathOf("some.ics"), records, Now);
    QCOMPARE(outcome.events, events);
    QCOMPARE(outcome.leftOut, 3 - events);
    // Read by icalendar: libical expands no rule that starts after 2582.
    const CalendarFile calendar = PythonCalendar::Read(PathOf("some.ics"), 1);
    QStringList summaries;
    for (const CalendarEvent& event : calendar.events)
        summaries.append(event.summary);
    // Events follow the order of the records, with no gap where one was left out.
    QCOMPARE(summaries, eventDay.isValid() ? QStringList({"Kept $1.00", "Tried $2.00", "Also kept $3.00"})
                                           : QStringList({"Kept $1.00", "Also kept $3.00"}));
    if (eventDay.isValid())
        QCOMPARE(calendar.Event("Tried $2.00").start, eventDay);
}

// The end, 03/17/2025, is a day before the renewal, so no payment remains. Such a record counts
// neither as an event nor as left out, which means that the two counts need not add up to the
// number of records: here they are 1 and 0 for two records.
void CalendarExportTest::anEndBeforeTheRenewalHasNoEvent()
{
    RecordPtr ended = Subscription({"Ended", "Bill", "Web", "Card", "$2.00", "Monthly", "", "03/18/2025", "No"});
    ended->setField(ended->size(), "ends=03/17/2025");
    const RecordList records{
        Subscription({"Kept", "Bill", "Web", "Card", "$1.00", "Monthly", "02/18/2025", "03/18/2025", "No"}), ended};
    QCOMPARE(CalendarExport::EventCount(records), std::size_t(1));
    const CalendarExport::Outcome outcome = CalendarExport::Write(PathOf("ended.ics"), records, Now);
    QCOMPARE(outcome.events, std::size_t(1));
    // Nothing wrong with it: no row is said to be left out.
    QCOMPARE(outcome.leftOut, std::size_t(0));
    QCOMPARE(LibicalCalendar::Read(PathOf("ended.ics"), 1).events.size(), 1);
}

void CalendarExportTest::noEventWritesNothing()
{
    const RecordList unreadable{Subscription({"Undated", "Bill", "Web", "Card", "$1.00", "Monthly", "", "", "No"})};
    // Two ways to have no event: no records at all, and records without a readable date.
    for (const RecordList& records : {RecordList(), unreadable}) {
        QCOMPARE(CalendarExport::EventCount(records), std::size_t(0));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, CalendarExport::Write(PathOf("none.ics"), records, Now));
        // The exception alone is not enough; no empty calendar and no working file may be left in
        // the folder either.
        QVERIFY(TestFiles::FolderEntries(folder_->path()).isEmpty());
    }
}

void CalendarExportTest::failedWriteKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("reason");
    QTest::newRow("read-only calendar") << "locked.ics" << "read-only";
    QTest::newRow("a folder") << "folder" << "folder";
    QTest::newRow("missing folder") << "missing/out.ics" << "";
}

void CalendarExportTest::failedWriteKeepsTheOldFile()
{
    QFETCH(QString, destination);
    QFETCH(QString, reason);
    // Made for every row, as are the read-only calendar and its contents, so that each failure can
    // be checked against the same folder.
    QVERIFY(QDir(folder_->path()).mkdir("folder"));
    const QByteArray earlier = "BEGIN:VCALENDAR\r\nan earlier export\r\nEND:VCALENDAR\r\n";
    TestFiles::Write(PathOf("locked.ics"), earlier);
    QVERIFY(QFile::setPermissions(PathOf("locked.ics"), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    // Taken after the preparations and before the export, so any later difference is the export's
    // doing.
    const QStringList entries = TestFiles::FolderEntries(folder_->path());
    const RecordList records{
        Subscription({"Netflix", "Streaming", "Web", "Card", "$15.49", "Monthly", "", "03/18/2025", "No"})};

    try {
        CalendarExport::Write(PathOf(destination), records, Now);
        QFAIL("the write did not fail");
    } catch (const SafeWrite::Failure& failure) {
        const QString message = QString::fromUtf8(failure.what());
        // The message begins with the path the caller asked for, in the platform's own separators,
        // and the cause follows the colon.
        QVERIFY2(message.startsWith(QDir::toNativeSeparators(PathOf(destination)) + ": "), failure.what());
        // ".part" would give away the name of a working file, which tells the user nothing.
        QVERIFY2(message.contains(reason) && !message.contains(".part"), failure.what());
    }
    QCOMPARE(TestFiles::Contents(PathOf("locked.ics")), earlier);
    QCOMPARE(TestFiles::FolderEntries(folder_->path()), entries);
    // The listing above shows only that the folder is still there. This one looks inside, hidden
    // entries included, for files put into the destination instead of over it.
    QVERIFY(QDir(PathOf("folder")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// Runs on a QCoreApplication, so no display is needed. The .moc file must be included after it
// because a Q_OBJECT class is declared in this .cpp, and its meta-object code would otherwise be
// missing at link time.
QTEST_GUILESS_MAIN(CalendarExportTest)
#include "CalendarExportTest.moc"
