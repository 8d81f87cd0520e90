#pragma once

#include "DueMark.h"
#include "StateFolder.h"
#include "ToldStore.h"

#include <QString>

#include <vector>

// One round of reminding of a data file, the same for the running program and "--remind":
// which of its due payments were not told yet, then, once the notification service took them,
// remembering them. The told memory stays locked from the one to the other, so two copies of
// the program never both tell a payment.
class ReminderRound {
public:
    ReminderRound(const QString& dataFile, CalendarDate today, const QString& stateFolder = StateFolder());

    // Of the payments needing attention, each with the lead time it reached, those to tell
    // now, in their order. None while another copy is telling; all when nothing can be remembered.
    std::vector<DuePayment> Untold(const std::vector<DuePayment>& due);
    // The service took the untold payments: remembers them. False when they cannot be.
    bool Told();
    // Why the round cannot remember, or told nothing; empty when all is well.
    const QString& Problem() const { return problem_; }

private:
    static ToldMemory::Payment toldAs(const DuePayment& payment);

    QString file_;  // canonical: the same file by any path is remembered once
    CalendarDate today_;
    ToldStore store_;
    bool opened_ = false;
    std::vector<ToldMemory::Payment> untold_;
    QString problem_;
};
