#pragma once

#include "CalendarDate.h"
#include "SubscriptionRecord.h"

// The payments and prices a record keeps of itself, in its paid and price fields
// (SubscriptionExtras), written as the user marks it paid or changes its cost.
namespace PaymentLog {

// Adds a payment of the record's cost on `today`. A cost that does not read adds nothing:
// an entry must name an amount, and the payment's worth is not known.
void NotePayment(SubscriptionRecord& record, CalendarDate today);

// When `edited` has another cost than `before`, keeps both in its prices: the old one from
// the last payment date of `before` (today when that does not read) unless the price in force
// today already is it, then the new one from today, in place of an entry of today. A cost
// that does not read is not written, as an entry must name an amount.
void NotePriceChange(const SubscriptionRecord& before, SubscriptionRecord& edited, CalendarDate today);

}  // namespace PaymentLog
