#pragma once

#include "BillingCycle.h"
#include "CalendarDate.h"
#include "Fields.h"
#include "Money.h"
#include "PriceHistory.h"
#include "SubscriptionRecord.h"

#include <optional>
#include <string_view>
#include <vector>

// When a subscription is paid, the one answer every figure reads: the roll-forward, Mark as
// Paid, the totals, the due marks, the spending figures, the reminders and the calendar.
//
// One that renews by itself ("Expires" is "No", with a billing cycle that can be read) pays
// on its renewal date and once a cycle after it; any other pays once, on its renewal date.
// Cycles of months keep one day of the month, capped at each month's last day: the renewal's
// own day; the stored last payment's later day when a short month cut the renewal down to
// its last day; and the month's last day when both stored dates are month ends and the cycle
// is not a whole number of years. A record that ends ("ends=" after its ninth field) pays
// nothing after that day.
class PaymentSchedule {
public:
    struct Payment {
        CalendarDate date;
        double amount = 0;
        std::string currency;
    };

    // Nothing when the renewal date cannot be read: it must be "M/D/Y" with exactly three
    // parts naming a real day of the years 1 to 9999.
    static std::optional<PaymentSchedule> Of(const SubscriptionRecord& record);
    // From the fields a record holds from its cost on, and its end date; the others are not read.
    static std::optional<PaymentSchedule> Of(const Field::Texts& fields, std::optional<CalendarDate> ends = {});
    // The record's end date; only a record of more than nine fields is read for it.
    static std::optional<CalendarDate> EndOf(const SubscriptionRecord& record);
    // The same from the stored texts. The cycle also steps a payment made by hand when it is
    // marked as paid; `renewsByItself` says whether the schedule repeats.
    static std::optional<PaymentSchedule> Read(std::string_view renewal, std::string_view lastPayment,
                                               std::optional<BillingCycle> cycle, bool renewsByItself);

    CalendarDate Renewal() const { return renewal_; }
    const std::optional<BillingCycle>& Cycle() const { return cycle_; }
    bool RenewsByItself() const { return renewsByItself_; }
    // The day of the month a cycle of months pays on: 31 for the month's last day.
    int DayKept() const { return dayKept_; }
    // The last day it may pay on.
    const std::optional<CalendarDate>& Ends() const { return ends_; }
    bool HasEnded(CalendarDate today) const { return ends_ && *ends_ < today; }

    // The date `cycles` cycles after the renewal, before it when negative; nothing without a
    // cycle or outside the years 1 to 9999. The end date does not limit it.
    std::optional<CalendarDate> CyclesAfterRenewal(long cycles) const;
    // How many cycles after the renewal its first date on or after `day` lies; 0 when the
    // renewal is that day or later. Needs a cycle.
    long CyclesToReach(CalendarDate day) const;
    // The first payment on or after `day`; nothing when there is none.
    std::optional<CalendarDate> NextPaymentFrom(CalendarDate day) const;

    // Its payment dates from `first` to `last`, both included.
    std::vector<CalendarDate> DatesBetween(CalendarDate first, CalendarDate last) const;
    std::size_t CountBetween(CalendarDate first, CalendarDate last) const;
    // Its payments from `first` to `last`, each at the price of its day (PriceHistory); none
    // when the cost is blank or cannot be read.
    std::vector<Payment> PaymentsBetween(CalendarDate first, CalendarDate last, const PriceHistory& prices = {}) const;
    // The same, and for one that renews by itself also the payments whole cycles before its
    // renewal, which the roll-forward has moved past: what it has paid.
    std::vector<Payment> PaymentsMadeBetween(CalendarDate first, CalendarDate last, const PriceHistory& prices) const;
    const std::optional<Money>& Cost() const { return cost_; }

private:
    PaymentSchedule(CalendarDate renewal, std::optional<BillingCycle> cycle, bool renewsByItself, int dayKept);

    // How many cycles after the renewal its first date on or after `day` lies, before it when negative.
    long cyclesFrom(CalendarDate day) const;
    template <typename Visit>
    void forEachBetween(CalendarDate first, CalendarDate last, Visit visit, bool beforeRenewal = false) const;
    std::vector<Payment> paymentsBetween(CalendarDate first, CalendarDate last, const PriceHistory& prices,
                                         bool beforeRenewal) const;

    CalendarDate renewal_;
    std::optional<BillingCycle> cycle_;
    bool renewsByItself_ = false;
    int dayKept_ = 1;
    std::optional<Money> cost_;
    std::optional<CalendarDate> ends_;
};
