/*
 * Exercises a date field that is set in two ways: by the program, one part at a time through
 * SetMonth, SetDay and SetYear, and by the user through typing or the calendar. Parts set by the
 * program are remembered even when they do not yet form a valid date, so a later part can still
 * complete them. A user's change discards those remembered parts. UserChanged tells which side
 * made the latest change.
 */
#include "DateControl.h"

#include <QCalendarWidget>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

namespace {

// Lets a data row name the setter to call; SetPart turns it into the call and lets the setter's
// exception through.
enum class Part { Month, Day, Year };

void SetPart(DateControl& control, Part part, int value)
{
    switch (part) {
    case Part::Month: control.SetMonth(value); break;
    case Part::Day: control.SetDay(value); break;
    case Part::Year: control.SetYear(value); break;
    }
}

// Types into the control as a user does after tabbing into it: the month is selected
// first and each full part moves on to the next.
void TypeDate(DateControl& control, const QString& keys)
{
    control.setSelectedSection(QDateTimeEdit::MonthSection);
    QTest::keyClicks(&control, keys);
}

}

// Needed for Part to travel through QVariant in addColumn and QFETCH. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Part)

class TestDateControl : public QObject {
    Q_OBJECT
private slots:
    void startsAtTodayInMonthDayYear_data();
    void startsAtTodayInMonthDayYear();
    void monthDayYearGiveExactlyThatDate_data();
    void monthDayYearGiveExactlyThatDate();
    void showsNearestValidDateUntilAllPartsAreSet();
    void impossiblePartIsRefused_data();
    void impossiblePartIsRefused();
    void typedDateIsTaken_data();
    void typedDateIsTaken();
    void typedDateReplacesPartsTheProgramWanted();
    void dateFromThePopUpIsTaken();
    void programSetsDoNotCountAsUserChanges();
};

// Year 987 lies before 1752, where QDateTimeEdit's default range begins, so the control must have
// widened that range. The year is still shown with four digits, as 0987.
void TestDateControl::startsAtTodayInMonthDayYear_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("shown");
    QTest::newRow("leading zeros") << QDate(2025, 3, 7) << "03/07/2025";
    QTest::newRow("two-digit parts") << QDate(2026, 12, 31) << "12/31/2026";
    QTest::newRow("year before 1752") << QDate(987, 1, 5) << "01/05/0987";
}

void TestDateControl::startsAtTodayInMonthDayYear()
{
    QFETCH(QDate, today);
    QFETCH(QString, shown);
    DateControl control(today);
    QCOMPARE(control.DateValue(), today);
    QCOMPARE(control.text(), shown);
    QVERIFY(!control.UserChanged());
}

// The rows start from days that do not exist in the month asked for, or pass through such dates on
// the way. From 30 Apr, asking for 31 Mar must not stick at 30. When the finished date itself is
// impossible, as with 29 Feb 2023, the nearest valid day, the 28th, is taken.
void TestDateControl::monthDayYearGiveExactlyThatDate_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("shown");
    QTest::newRow("31 Jan to a leap day") << QDate(2025, 1, 31) << 2 << 29 << 2024 << "02/29/2024";
    QTest::newRow("30 Apr to 31 Mar") << QDate(2025, 4, 30) << 3 << 31 << 2025 << "03/31/2025";
    QTest::newRow("leap day in a common year") << QDate(2024, 1, 15) << 2 << 29 << 2023 << "02/28/2023";
    QTest::newRow("from a leap day") << QDate(2024, 2, 29) << 2 << 28 << 2025 << "02/28/2025";
    QTest::newRow("30 Jun to 31 Dec") << QDate(2025, 6, 30) << 12 << 31 << 2026 << "12/31/2026";
    QTest::newRow("31 May to 30 Nov") << QDate(2025, 5, 31) << 11 << 30 << 2025 << "11/30/2025";
    QTest::newRow("today itself") << QDate(2025, 8, 14) << 8 << 14 << 2025 << "08/14/2025";
    QTest::newRow("old year") << QDate(2025, 8, 14) << 7 << 4 << 1776 << "07/04/1776";
}

void TestDateControl::monthDayYearGiveExactlyThatDate()
{
    QFETCH(QDate, today);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, year);
    QFETCH(QString, shown);
    DateControl control(today);
    control.SetMonth(month);
    control.SetDay(day);
    control.SetYear(year);
    QCOMPARE(control.text(), shown);
    // Reading the shown text back ties the stored value to what the user sees.
    QCOMPARE(control.DateValue(), QDate::fromString(shown, QStringLiteral("MM/dd/yyyy")));
}

void TestDateControl::showsNearestValidDateUntilAllPartsAreSet()
{
    DateControl control(QDate(2025, 1, 31));
    QSignalSpy changes(&control, &DateControl::dateChanged);
    control.SetMonth(2);
    // 31 Jan with month 2 would be 31 Feb, so 28 Feb is shown. Day 29 does not exist in 2025
    // either, but it is remembered, and year 2024 then brings it out.
    QCOMPARE(control.DateValue(), QDate(2025, 2, 28));
    control.SetDay(29);
    QCOMPARE(control.DateValue(), QDate(2025, 2, 28));
    control.SetYear(2024);
    QCOMPARE(control.DateValue(), QDate(2024, 2, 29));
    // Three setters give two signals: SetDay(29) leaves the shown date at 28 Feb 2025, so nothing
    // is announced for it.
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.last().first().toDate(), QDate(2024, 2, 29));
}

// The values lie just outside what is accepted for months and days. Days are refused here only
// when no month could have them; day 31 in a short month is adjusted instead.
void TestDateControl::impossiblePartIsRefused_data()
{
    QTest::addColumn<Part>("part");
    QTest::addColumn<int>("value");
    QTest::newRow("month 0") << Part::Month << 0;
    QTest::newRow("month 13") << Part::Month << 13;
    QTest::newRow("day 0") << Part::Day << 0;
    QTest::newRow("day 32") << Part::Day << 32;
    QTest::newRow("year 99") << Part::Year << 99;
    QTest::newRow("year 10000") << Part::Year << 10000;
    QTest::newRow("negative year") << Part::Year << -2024;
}

void TestDateControl::impossiblePartIsRefused()
{
    QFETCH(Part, part);
    QFETCH(int, value);
    DateControl control(QDate(2025, 3, 7));
    // Passes only if exactly this kind of exception comes out. The date must be unchanged
    // afterwards.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, SetPart(control, part, value));
    QCOMPARE(control.DateValue(), QDate(2025, 3, 7));
    // A refused part must not linger and spoil the next complete date.
    control.SetMonth(4);
    control.SetDay(9);
    control.SetYear(2026);
    QCOMPARE(control.DateValue(), QDate(2026, 4, 9));
}

// A lone "1" could be the start of 10, 11 or 12, and a day "3" the start of 30 or 31, so there the
// slash has to end the part. After a full "03" the control has already moved on, and the slash
// must not skip the day. The leap day row starts in 2024, so 29 is valid before the year is typed.
void TestDateControl::typedDateIsTaken_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QDate>("expected");
    QTest::newRow("digits only") << QDate(2025, 1, 31) << "12252026" << QDate(2026, 12, 25);
    QTest::newRow("with slashes") << QDate(2025, 1, 15) << "03/07/2025" << QDate(2025, 3, 7);
    QTest::newRow("short parts") << QDate(2025, 1, 15) << "3/7/2025" << QDate(2025, 3, 7);
    QTest::newRow("short month that may go on") << QDate(2025, 3, 15) << "1/5/2026" << QDate(2026, 1, 5);
    QTest::newRow("short day that may go on") << QDate(2025, 3, 15) << "12/3/2026" << QDate(2026, 12, 3);
    QTest::newRow("leap day in a leap year") << QDate(2024, 1, 15) << "02292024" << QDate(2024, 2, 29);
}

void TestDateControl::typedDateIsTaken()
{
    QFETCH(QDate, today);
    QFETCH(QString, keys);
    QFETCH(QDate, expected);
    DateControl control(today);
    QSignalSpy changes(&control, &DateControl::dateChanged);
    TypeDate(control, keys);
    QCOMPARE(control.DateValue(), expected);
    QVERIFY(control.UserChanged());
    // Looks at the last signal alone, because dates that arise while the parts are being typed may
    // be announced too.
    QCOMPARE(changes.last().first().toDate(), expected);
}

// The program's wish for day 29 is still pending when the user types 10 March 2025. Setting the
// year must then give 10 March 2024; had the old parts been kept, it would give 29 February 2024.
void TestDateControl::typedDateReplacesPartsTheProgramWanted()
{
    DateControl control(QDate(2025, 1, 31));
    control.SetMonth(2);
    control.SetDay(29);
    TypeDate(control, QStringLiteral("03102025"));
    control.SetYear(2024);
    QCOMPARE(control.DateValue(), QDate(2024, 3, 10));
}

void TestDateControl::dateFromThePopUpIsTaken()
{
    DateControl control(QDate(2025, 1, 31));
    QCalendarWidget* calendar = control.calendarWidget();
    // QDateTimeEdit returns a calendar only when its pop-up is enabled, so this also checks that
    // setting.
    QVERIFY(calendar);
    // Selecting a date in the calendar stands for the user's choice there and so has to count as a
    // user change.
    calendar->setSelectedDate(QDate(2025, 6, 1));
    QCOMPARE(control.DateValue(), QDate(2025, 6, 1));
    QVERIFY(control.UserChanged());
}

void TestDateControl::programSetsDoNotCountAsUserChanges()
{
    DateControl control(QDate(2025, 1, 31));
    control.SetMonth(2);
    control.SetDay(3);
    control.SetYear(2024);
    QVERIFY(!control.UserChanged());
    // Typing the month alone is enough to count as a user change; the date need not be completed.
    TypeDate(control, QStringLiteral("05"));
    QVERIFY(control.UserChanged());
    control.SetDay(6);
    // The next set by the program clears the mark again, so it speaks of the latest change and not
    // of the control's whole life.
    QVERIFY(!control.UserChanged());
}

// Creates the QApplication that widgets need. The moc output is included after it because a class
// with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(TestDateControl)
#include "tst_DateControl.moc"
