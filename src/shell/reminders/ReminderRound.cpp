/*
 * Picks the due payments that the told memory does not hold yet, and remembers them once they were
 * shown. Untold() comes first: it opens the store, which takes the lock, and notes in untold_ what
 * Told() will write. While something is left to tell, the lock stays held until Told() saves, or
 * until the round is destroyed with its store.
 */
#include "ReminderRound.h"

#include "Fields.h"
#include "Helpers.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

QString canonical(const QString& path)
{
    // The canonical path is empty for a file that does not exist; the absolute path then stands
    // in, so the key is not empty.
    const QFileInfo info(path);
    const QString canonicalPath = info.canonicalFilePath();
    return canonicalPath.isEmpty() ? info.absoluteFilePath() : canonicalPath;
}

}  // namespace

ReminderRound::ReminderRound(const QString& dataFile, CalendarDate today, const QString& stateFolder)
    : file_(canonical(dataFile)), today_(today), store_(stateFolder)
{
}

ToldMemory::Payment ReminderRound::toldAs(const DuePayment& payment)
{
    const std::string_view name = Helpers::Trimmed(payment.record->field(Field::Name));
    // Overdue replaces the lead time, so WasTold() compares days and the payment is told again
    // each day.
    const int leadTime = payment.mark.kind == DueMark::Kind::Overdue ? ToldMemory::Overdue : payment.mark.leadTime;
    // The last day to cancel is news of its own, told apart from the payment it stops.
    const auto about = payment.mark.kind == DueMark::Kind::CancelBy ? ToldMemory::About::Notice
                                                                     : ToldMemory::About::Payment;
    return {QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), payment.mark.renewal, leadTime, about};
}

std::vector<DuePayment> ReminderRound::Untold(const std::vector<DuePayment>& due)
{
    untold_.clear();
    if (due.empty())
        return {};
    const ToldStore::Opened opened = store_.Open();
    opened_ = opened == ToldStore::Opened::Yes;
    // Busy tells nothing, as the other copy is telling; Unavailable goes on below and tells
    // everything.
    if (opened == ToldStore::Opened::Busy) {
        problem_ = store_.Error();
        return {};
    }
    if (!opened_)
        problem_ = QCoreApplication::translate("ReminderRound", "%1 Payments told before may be told again.")
                       .arg(store_.Error());
    std::vector<DuePayment> untold;
    for (const DuePayment& payment : due) {
        ToldMemory::Payment told = toldAs(payment);
        if (opened_ && store_.Memory().WasTold(file_, told, today_))
            continue;
        untold.push_back(payment);
        untold_.push_back(std::move(told));
    }
    if (untold.empty())
        store_.Close();
    return untold;
}

bool ReminderRound::Told()
{
    // Also stops a second call, since opened_ is cleared below: Save() gives the lock back.
    if (!opened_)
        return false;
    for (const ToldMemory::Payment& payment : untold_)
        store_.Memory().Remember(file_, payment, today_);
    untold_.clear();
    opened_ = false;
    if (store_.Save(today_))
        return true;
    problem_ = QCoreApplication::translate("ReminderRound", "What was told cannot be remembered: %1")
                   .arg(store_.Error());
    return false;
}
