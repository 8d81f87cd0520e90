#pragma once

#include <QDate>
#include <QDateEdit>

// A date entry that always holds a date, shown as MM/dd/yyyy, typed in or picked from a
// calendar pop-up. Month, day and year can be set one after the other and the result is
// exactly the date given, whatever the date was before: the wanted parts are kept apart,
// and until all three fit together the nearest valid date is shown.
// It is the editor itself, not a frame around one, so the label tied to it (setBuddy) names
// the very control that takes the focus, for screen readers too.
class DateControl : public QDateEdit {
    Q_OBJECT
public:
    explicit DateControl(QDate today, QWidget* parent = nullptr);

    QDate DateValue() const;

    // Each throws std::out_of_range for a value no date can have (month 1-12, day 1-31,
    // year 100-9999) and then leaves the control as it was.
    void SetMonth(int month);
    void SetDay(int day);
    void SetYear(int year);

    // True once the user has changed the date since it was last set by the program.
    bool UserChanged() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowWantedDate();
    void OnDateChanged(QDate date);

    int wantedYear_;
    int wantedMonth_;
    int wantedDay_;
    bool settingFromProgram_ = false;
    bool userChanged_ = false;
    int sectionOfLastDigit_ = -1;
};
