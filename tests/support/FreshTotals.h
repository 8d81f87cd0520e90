#pragma once

#include "Balances.h"
#include "RecordList.h"
#include "RollForward.h"

#include <QStringList>
#include <QTest>

#include <memory>

// A book's dates and totals beside those worked out afresh from its records, as a load of
// them would on that day.
namespace FreshTotals {

// Each sum with 17 digits, which tell any two doubles apart, then the unreadable rows' names in order.
inline QStringList Describe(const Balances& totals)
{
    QStringList lines;
    for (const auto* sums : {&totals.stillDue, &totals.dueNext}) {
        QStringList line;
        for (const Balances::Sum& sum : *sums)
            line.append(QString::fromStdString(sum.currency) + " " + QString::number(sum.amount, 'g', 17)
                        + (sum.counted ? " counted" : ""));
        lines.append(line.join(QStringLiteral(", ")));
    }
    QStringList skipped;
    for (const RecordPtr& record : totals.skipped)
        skipped.append(QString::fromUtf8(record->field(0).data(), static_cast<qsizetype>(record->field(0).size())));
    lines.append(skipped.join(QStringLiteral(", ")));
    lines.append(totals.MixesCurrencies() ? QStringLiteral("mixed") : QStringLiteral("one currency"));
    return lines;
}

// Fails the test when a record's dates still had to roll on `today`, or when the totals
// differ in any way from those counted afresh (skipped rows compared as the same records).
inline void Compare(const RecordList& records, const Balances& totals, CalendarDate today)
{
    RecordList copies;
    for (const RecordPtr& record : records)
        copies.push_back(std::make_shared<SubscriptionRecord>(*record));
    RollForward::UpdateAll(copies, today);
    for (std::size_t i = 0; i < records.size(); ++i)
        QCOMPARE(copies[i]->joined(), records[i]->joined());
    const Balances fresh = Balances::Calculate(records, today);
    QCOMPARE(Describe(totals), Describe(fresh));
    QVERIFY(totals.skipped == fresh.skipped);
}

}  // namespace FreshTotals
