#include "DateControl.h"

#include <QKeyEvent>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

constexpr int FirstYear = 100;
constexpr int LastYear = 9999;

void RequireWithin(int value, int lowest, int highest, const char* part)
{
    if (value < lowest || value > highest)
        throw std::out_of_range(std::string("DateControl: ") + part + " " + std::to_string(value) + " is not between "
                                + std::to_string(lowest) + " and " + std::to_string(highest));
}

}

DateControl::DateControl(QDate today, QWidget* parent)
    : QDateEdit(parent), wantedYear_(today.year()), wantedMonth_(today.month()), wantedDay_(today.day())
{
    setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    setCalendarPopup(true);
    // Qt's default range starts in 1752; stored dates may be older than that.
    setDateRange(QDate(FirstYear, 1, 1), QDate(LastYear, 12, 31));
    setDate(today);
    connect(this, &QDateEdit::dateChanged, this, &DateControl::OnDateChanged);
}

QDate DateControl::DateValue() const
{
    return date();
}

void DateControl::SetMonth(int month)
{
    // Checked before anything is stored, so a rejected value leaves the control as it was.
    RequireWithin(month, 1, 12, "month");
    wantedMonth_ = month;
    ShowWantedDate();
}

void DateControl::SetDay(int day)
{
    RequireWithin(day, 1, 31, "day");
    wantedDay_ = day;
    ShowWantedDate();
}

void DateControl::SetYear(int year)
{
    RequireWithin(year, FirstYear, LastYear, "year");
    wantedYear_ = year;
    ShowWantedDate();
}

bool DateControl::UserChanged() const
{
    return userChanged_;
}

void DateControl::ShowWantedDate()
{
    const int lastDay = QDate(wantedYear_, wantedMonth_, 1).daysInMonth();
    settingFromProgram_ = true;
    setDate(QDate(wantedYear_, wantedMonth_, std::min(wantedDay_, lastDay)));
    settingFromProgram_ = false;
    userChanged_ = false;
}

void DateControl::OnDateChanged(QDate date)
{
    if (!settingFromProgram_) {
        // The user's date replaces whatever parts the program still wanted.
        wantedYear_ = date.year();
        wantedMonth_ = date.month();
        wantedDay_ = date.day();
        userChanged_ = true;
    }
}

void DateControl::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const int section = currentSection();
    // A digit that completes a part already moves on to the next part; the slash the
    // user types after it must not skip that part too, or "03/07/2025" loses its day.
    const bool slashAfterFullPart = typed == QStringLiteral("/") && sectionOfLastDigit_ >= 0
                                    && sectionOfLastDigit_ != section;
    sectionOfLastDigit_ = typed.size() == 1 && typed.front().isDigit() ? section : -1;
    if (slashAfterFullPart)
        return;
    QDateEdit::keyPressEvent(event);
}
