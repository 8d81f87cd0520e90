#pragma once

#include "CalendarDate.h"
#include "RecordList.h"
#include "SpendingForecast.h"

#include <string>
#include <vector>

// Where the money goes: what the subscriptions that renew by themselves cost a month and a
// year, how many renew by themselves and how many are paid by hand, the coming twelve months,
// the yearly cost by Type and by Payment Gateway, and the subscriptions by yearly cost.
//
// A subscription's yearly cost: for one that renews by itself, a year of its payments (its
// yearly equivalent); for one paid by hand, which has no cycle to count on, its payment in the
// coming twelve months as the forecast places it, or nothing when its date lies outside them.
// One that ends within those months costs its payments until its end; one that has ended is
// left out, as the totals leave it out.
//
// What was paid in the last twelve months, up to today: for one paid by hand the payments
// marked as paid, for one that renews by itself the payments its schedule made, each at the
// price of its day (SpendingSubscription::PaidBetween).
//
// Costs in different currencies are never added together: the figures are those of one
// currency, and the subscriptions in the others are left out of them.
struct SpendingFigures {
    struct Group {
        std::string name;
        double yearlyCost = 0;
        double share = 0;  // of all yearly costs, in percent
    };
    struct Subscription {
        RecordPtr record;
        std::string type;
        bool renewsByItself = false;
        double yearlyCost = 0;
    };

    // Every currency of a readable cost, in the order they first appear in the list; "$" for
    // a list without any.
    std::vector<std::string> currencies;
    std::string currency;           // the one these figures are in
    std::size_t otherCurrency = 0;  // readable subscriptions left out for costing in another
    // The subscriptions that renew by themselves, a year of their payments over 12.
    double monthly = 0;
    double yearly = 0;
    std::size_t renewing = 0;
    std::size_t paidByHand = 0;  // every other readable row: "Expires" not "No", or no cycle
    RecordList unreadable;       // cost or renewal date unreadable: left out of every figure
    SpendingForecast forecast;
    double paidLastYear = 0;  // each payment counted in its own currency, this the figure in `currency`
    // Most expensive first; equal ones in list order.
    std::vector<Group> byType;
    std::vector<Group> byGateway;
    std::vector<Subscription> subscriptions;

    // In `currency` when some cost is in it, else in the list's first currency.
    // The first day of the twelve months up to today: the day after the same day a year before.
    static CalendarDate PaidSince(CalendarDate today);

    static SpendingFigures Calculate(const RecordList& records, CalendarDate today, std::string_view currency = {});
};
