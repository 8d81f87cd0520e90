/*
 * Turns payments that need attention into translated text: a line for each, a one-line summary and
 * a notification body of limited length. The constructors build the lines and the overdue flag
 * once, in the order of the payments given, and the text methods afterwards only read them.
 * Nothing of the records is kept but this text.
 */
#include "Reminder.h"

#include "Fields.h"
#include "Helpers.h"

#include <QCoreApplication>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("Reminder", text);
}

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString dateText(const CalendarDate& date)
{
    return QString::fromStdString(Helpers::FormatDate(date));
}

QString lineOf(const DuePayment& payment)
{
    const std::string_view name = Helpers::Trimmed(payment.record->field(Field::Name));
    QString line = name.empty() ? tr("(no name)") : fromUtf8(name);
    // The three texts go into one arg() call, which fills all places in a single pass: a name that
    // itself holds "%2" stays as written, where chained calls would replace it.
    if (payment.mark.kind == DueMark::Kind::CancelBy)
        return tr("%1: cancel by %2 to stop the renewal of %3")
            .arg(line, dateText(payment.mark.cancelBy), dateText(payment.mark.renewal));
    // The cost as the file has it: the reminder names what the user wrote, currency and all.
    const std::string_view cost = Helpers::Trimmed(payment.record->field(Field::Cost));
    if (!cost.empty())
        line += QLatin1Char(' ') + fromUtf8(cost);
    line += QStringLiteral(" — ") + QString::fromStdString(payment.mark.Describe());
    if (payment.mark.kind == DueMark::Kind::DueSoon)
        line += QStringLiteral(" (%1)").arg(dateText(payment.mark.renewal));
    return line;
}

}  // namespace

// The largest lead time goes along only for the wording of NothingDue().
Reminder::Reminder(const RecordList& records, CalendarDate today, const LeadTimes& leadTimes)
    : Reminder(PaymentsNeedingAttention(records, today, leadTimes), leadTimes.Largest())
{
}

Reminder::Reminder(const std::vector<DuePayment>& payments, int dueSoonDays) : dueSoonDays_(dueSoonDays)
{
    for (const DuePayment& payment : payments) {
        lines_.append(lineOf(payment));
        hasOverdue_ = hasOverdue_ || payment.mark.kind == DueMark::Kind::Overdue;
    }
}

QString Reminder::Summary() const
{
    const auto count = static_cast<int>(lines_.size());
    return count == 1 ? tr("1 payment needs attention") : tr("%1 payments need attention").arg(count);
}

QString Reminder::NotificationBody() const
{
    // With 23 lines the body is the first 20 and "and 3 more"; with exactly 20 there is no closing
    // line.
    QString body = lines_.mid(0, LinesInNotification).join(QLatin1Char('\n'));
    if (lines_.size() > LinesInNotification)
        body += QLatin1Char('\n') + tr("and %1 more").arg(lines_.size() - LinesInNotification);
    return body;
}

QString Reminder::NothingDue() const
{
    if (dueSoonDays_ == 0)
        return tr("Nothing due today.");
    if (dueSoonDays_ == 1)
        return tr("Nothing due today or tomorrow.");
    return tr("Nothing due in the next %1 days.").arg(dueSoonDays_);
}
