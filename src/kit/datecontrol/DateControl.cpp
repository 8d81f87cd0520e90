/*
 * Wraps a date editor so that month, day and year can be set one at a time, in any order, and
 * tells the user's changes from the program's. The wanted parts are kept apart from the date
 * shown: each setter checks its part, stores it and calls ShowWantedDate(), which shortens the day
 * to fit the month. OnEditorDateChanged() takes over a date the user picks, and the event filter
 * handles slashes typed between the parts.
 */
#include "DateControl.h"

#include <QDateEdit>
#include <QHBoxLayout>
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
    : QWidget(parent),
      editor_(new QDateEdit(this)),
      wantedYear_(today.year()),
      wantedMonth_(today.month()),
      wantedDay_(today.day())
{
    editor_->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    editor_->setCalendarPopup(true);
    // Qt's default range starts in 1752; stored dates may be older than that.
    editor_->setDateRange(QDate(FirstYear, 1, 1), QDate(LastYear, 12, 31));
    editor_->setDate(today);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(editor_);
    setFocusProxy(editor_);
    editor_->installEventFilter(this);

    connect(editor_, &QDateEdit::dateChanged, this, &DateControl::OnEditorDateChanged);
}

QDate DateControl::DateValue() const
{
    return editor_->date();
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
    // A wanted day of 31 shows as 28 in February 2025 but stays wanted, so a later SetMonth(3)
    // shows 31.
    const int lastDay = QDate(wantedYear_, wantedMonth_, 1).daysInMonth();
    // setDate() signals at once; without this flag the shortened day would replace the wanted one
    // and count as the user's change.
    settingFromProgram_ = true;
    editor_->setDate(QDate(wantedYear_, wantedMonth_, std::min(wantedDay_, lastDay)));
    settingFromProgram_ = false;
    userChanged_ = false;
}

void DateControl::OnEditorDateChanged(QDate date)
{
    if (!settingFromProgram_) {
        // The user's date replaces whatever parts the program still wanted.
        wantedYear_ = date.year();
        wantedMonth_ = date.month();
        wantedDay_ = date.day();
        userChanged_ = true;
    }
    emit dateChanged(date);
}

bool DateControl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != editor_ || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const QString typed = static_cast<QKeyEvent*>(event)->text();
    // Read before the editor handles the key, so for a digit it is the part being typed into.
    const int section = editor_->currentSection();
    // A digit that completes a part already moves on to the next part; the slash the
    // user types after it must not skip that part too, or "03/07/2025" loses its day.
    const bool slashAfterFullPart = typed == QStringLiteral("/") && sectionOfLastDigit_ >= 0
                                    && sectionOfLastDigit_ != section;
    // Any key but a digit resets this, so after 03 in the month one slash is swallowed and a
    // second one passes.
    sectionOfLastDigit_ = typed.size() == 1 && typed.front().isDigit() ? section : -1;
    return slashAfterFullPart;
}
