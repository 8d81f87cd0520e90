#pragma once

#include "CalendarDate.h"
#include "PaymentSchedule.h"
#include "RecordList.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A subscription as the spending figures read it: the groups it falls in, its cost and the
// days it is paid on.
class SpendingSubscription {
public:
    // Nothing when its cost or its renewal date cannot be read. A blank cost, or a currency
    // sign alone, is 0.00, as the dialogs store it.
    static std::optional<SpendingSubscription> Read(const RecordPtr& record);

    // The group a Type or Payment Gateway text falls in: the text, or "Other" when it is
    // blank or was never chosen.
    static std::string GroupName(std::string_view text);

    const RecordPtr& Record() const { return record_; }
    std::string Type() const;
    std::string Gateway() const;
    double Cost() const { return cost_; }
    // Its currency sign, "$" when the cost has none.
    const std::string& Currency() const { return currency_; }
    // "Expires" is "No" and the billing cycle is known, so the roll-forward moves it.
    bool RenewsByItself() const { return schedule_.RenewsByItself(); }
    // A year of payments of one that renews by itself: weekly 52 of them, every two weeks 26,
    // a cycle of months 12 / months. 0 for one paid by hand, which has no cycle to count on.
    double YearlyEquivalent() const;
    // Its last day of payments, when it ends.
    const std::optional<CalendarDate>& Ends() const { return schedule_.Ends(); }
    bool HasEnded(CalendarDate today) const { return schedule_.HasEnded(today); }
    // Its payment days from `first` to `last`, both included, as its schedule has them.
    std::vector<CalendarDate> PaymentsBetween(CalendarDate first, CalendarDate last) const
    {
        return schedule_.DatesBetween(first, last);
    }
    // What it paid from `first` to `today`, each at the price of its day: one paid by hand its
    // payments marked as paid, one that renews by itself its schedule's payments before today
    // (a payment today is still due, as the forecast has it).
    std::vector<PaymentSchedule::Payment> PaidBetween(CalendarDate first, CalendarDate today) const;

private:
    SpendingSubscription(RecordPtr record, double cost, std::string currency, PaymentSchedule schedule);

    RecordPtr record_;
    double cost_;
    std::string currency_;
    PaymentSchedule schedule_;
};
