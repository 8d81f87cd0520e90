#pragma once

#include "TableDataset.h"

// Made-up subscriptions for the report, numbered from 1.
namespace SubscriptionTable {

inline QStringList Row(int number)
{
    return {QStringLiteral("Service %1").arg(number, 3, 10, QLatin1Char('0')),
            number % 2 ? QStringLiteral("Streaming") : QStringLiteral("Software"),
            QStringLiteral("Netflix"),
            QStringLiteral("PayPal"),
            QStringLiteral("$%1.99").arg(number % 100),
            number % 2 ? QStringLiteral("Monthly") : QStringLiteral("Annually"),
            QStringLiteral("01/15/2024"),
            QStringLiteral("02/15/2024"),
            number % 3 ? QStringLiteral("No") : QStringLiteral("Yes")};
}

// The row as one line of the report read back by pdftotext.
inline QString Line(int number)
{
    return Row(number).join(QLatin1Char(' '));
}

inline TableDataset Of(int count)
{
    QList<QStringList> rows;
    for (int number = 1; number <= count; ++number)
        rows.append(Row(number));
    return TableDataset({"Name", "Type", "Platform", "Payment Gateway", "Cost", "Billing Cycle",
                         "Last Payment Date", "Auto Renews", "Expires"},
                        rows);
}

inline const QString Headings = QStringLiteral(
    "Name Type Platform Payment Gateway Cost Billing Cycle Last Payment Date Auto Renews Expires");

}  // namespace SubscriptionTable
