#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// Where each field of a subscription sits in its record, the same in the data file, the
// list's columns and the dialogs.
namespace Field {

constexpr std::size_t Name = 0;
constexpr std::size_t Type = 1;
constexpr std::size_t Platform = 2;
constexpr std::size_t PaymentGateway = 3;
constexpr std::size_t Cost = 4;
constexpr std::size_t BillingCycle = 5;
constexpr std::size_t LastPaymentDate = 6;
constexpr std::size_t AutoRenews = 7;  // the next renewal date
constexpr std::size_t Expires = 8;
constexpr std::size_t Count = 9;  // a record from the dialogs holds exactly these

// The nine named fields of one record, as SubscriptionRecord::fieldsFrom() reads them in one pass.
using Texts = std::array<std::string_view, Count>;

// The column names the list shows, in key order; CSV files carry them too.
constexpr std::array<std::string_view, Count> Headings{"Name", "Type", "Platform", "Payment Gateway", "Cost",
                                                       "Billing Cycle", "Last Payment Date", "Auto Renews", "Expires"};

}  // namespace Field

// The words stored in the data file that the ledger computes with. Files written by hand
// may differ in case, so compare them ignoring ASCII case.
namespace DataWord {

// Billing Cycle
constexpr std::string_view Monthly = "Monthly";
constexpr std::string_view Annually = "Annually";
constexpr std::string_view Weekly = "Weekly";
constexpr std::string_view EveryTwoWeeks = "Every 2 Weeks";
constexpr std::string_view Quarterly = "Quarterly";
constexpr std::string_view EverySixMonths = "Every 6 Months";
constexpr std::string_view Daily = "Daily";
// Expires
constexpr std::string_view Yes = "Yes";
constexpr std::string_view No = "No";
// A pop-up left on its first item: no choice made
constexpr std::string_view Choose = "-Choose-";

}  // namespace DataWord
