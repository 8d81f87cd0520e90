#pragma once

#include "BillingCycle.h"
#include "CalendarDate.h"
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
    // "Expires" is "No" and the billing cycle is known, so the roll-forward moves it.
    bool RenewsByItself() const { return cycle_.has_value(); }
    // A year of payments of one that renews by itself: weekly 52 of them, every two weeks 26,
    // a cycle of months 12 / months. 0 for one paid by hand, which has no cycle to count on.
    double YearlyEquivalent() const;
    // Its payment days from `first` to `last`, both included. One that renews by itself is paid
    // on its renewal and then once a cycle, months on the day the roll-forward keeps (a short
    // month's last day when it lacks it); one paid by hand only on its renewal.
    std::vector<CalendarDate> PaymentsBetween(CalendarDate first, CalendarDate last) const;

private:
    SpendingSubscription(RecordPtr record, double cost, CalendarDate renewal, std::optional<BillingCycle> cycle,
                         int dayKept);

    RecordPtr record_;
    double cost_;
    CalendarDate renewal_;
    std::optional<BillingCycle> cycle_;  // only for one that renews by itself
    int dayKept_;
};
