#pragma once

#include "CalendarDate.h"
#include "RecordList.h"

#include <QDate>
#include <QString>
#include <QStringList>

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

// The record with fields after its ninth, such as "ends=12/31/2026" or "remind=off".
inline RecordPtr withExtras(RecordPtr record, const QStringList& extras)
{
    for (const QString& field : extras)
        record->setField(record->size(), field.toStdString());
    return record;
}

inline QString text(std::string_view field)
{
    return QString::fromUtf8(field.data(), qsizetype(field.size()));
}

inline QStringList names(const RecordList& records)
{
    QStringList list;
    for (const RecordPtr& record : records)
        list.append(text(record->field(0)));
    return list;
}

}  // namespace LedgerFixtures
