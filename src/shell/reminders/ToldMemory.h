#pragma once

#include "CalendarDate.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QString>

// What the user has been told, per data file. A payment is known by what the user saw: its
// name and renewal date, whether it was the payment or the last day to cancel it, and the
// lead time it was told at, or that it was overdue. A renamed row or a renewal that moved on
// is a payment not told yet.
class ToldMemory {
public:
    static constexpr int Overdue = -1;  // the lead time of a payment told as overdue

    enum class About { Payment, Notice };  // a notice: the last day to cancel the renewal
    struct Payment {
        QString name;
        CalendarDate renewal;
        int leadTime = Overdue;
        About about = About::Payment;
    };

    // A payment due soon counts as told once it was told at its lead time or a nearer one; an
    // overdue one, once it was told today.
    bool WasTold(const QString& file, const Payment& payment, CalendarDate today) const;
    void Remember(const QString& file, const Payment& payment, CalendarDate today);

    // A payment is forgotten this many days after its renewal, or after it was last told
    // overdue, so the memory does not grow for ever.
    static constexpr int KeptDays = 31;
    void Forget(CalendarDate today);

    // A text a line per payment. What cannot be read is left out: a damaged memory only means
    // that some payments are told again.
    static ToldMemory Read(const QByteArray& text);
    QByteArray Text() const;

    bool IsEmpty() const { return files_.isEmpty(); }

private:
    // Per file, per "renewal day number<TAB>what<TAB>name": the day each lead time was told on.
    using Tellings = QMap<int, long>;
    QHash<QString, QHash<QString, Tellings>> files_;
};
