#pragma once

#include "CalendarDate.h"
#include "RecordList.h"

#include <QDate>
#include <QString>

#include <string>
#include <string_view>

// Small builders shared by the ledger tests.
namespace LedgerFixtures {

inline CalendarDate day(QDate date)
{
    return {date.year(), date.month(), date.day()};
}

inline QDate toQDate(CalendarDate date)
{
    return QDate(date.year, date.month, date.day);
}

// A nine-field subscription with the fields the ledger computes with.
inline RecordPtr subscription(std::string_view name, std::string_view cost, std::string_view cycle,
                              std::string_view lastPayment, std::string_view renewal, std::string_view expires)
{
    return std::make_shared<SubscriptionRecord>(SubscriptionRecord{
        name, "Streaming", "Web", "Card", cost, cycle, lastPayment, renewal, expires});
}

inline QString text(std::string_view field)
{
    return QString::fromUtf8(field.data(), qsizetype(field.size()));
}

}  // namespace LedgerFixtures
