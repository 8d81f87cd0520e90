#pragma once

#include "ReportSnapshot.h"
#include "SReport.h"

#include <QFontMetricsF>
#include <QPaintDevice>

#include <memory>

// Made-up subscriptions for the report, numbered from 1.
namespace SubscriptionTable {

inline const QStringList NineHeadings{"Name", "Type", "Platform", "Payment Gateway", "Cost",
                                      "Billing Cycle", "Last Payment Date", "Auto Renews", "Expires"};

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

// The fields as one line of the report drawn on the device and read back by pdftotext. A
// field too wide for its room at the report's size (its box, or up to the frame around it)
// ends in "…", as Qt elides it (pdftotext spells it "...").
inline QString Line(const QStringList& fields, const QPaintDevice& device)
{
    const SReport report;
    QList<const FieldControl*> columns{report.fldName, report.fldType, report.fldPlatform, report.fldPaymentGateway,
                                       report.fldCost, report.fldBillingCycle, report.fldLastPaymentDate,
                                       report.fldAutoRenews, report.fldExpires};
    QStringList shown;
    for (qsizetype column = 0; column < fields.size(); ++column) {
        const FieldControl& field = *columns[column];
        const QFontMetricsF metrics(field.Font().ToQFont(), &device);
        const double room = report.DetailGroup()->Detail().TextWidth(field);
        shown << metrics.elidedText(fields[column], Qt::ElideRight, room * device.logicalDpiX());
    }
    return shown.join(QLatin1Char(' ')).normalized(QString::NormalizationForm_KC);
}

inline QString Line(int number, const QPaintDevice& device)
{
    return Line(Row(number), device);
}

inline RecordPtr Record(const QStringList& fields)
{
    auto record = std::make_shared<SubscriptionRecord>();
    for (qsizetype key = 0; key < fields.size(); ++key)
        record->setField(static_cast<std::size_t>(key), fields[key].toStdString());
    return record;
}

// The list as the window would show it with the given rows, dated today.
inline ReportSnapshot Of(int count, QDate today = QDate(2030, 6, 1))
{
    ReportSnapshot snapshot{NineHeadings, {}, QStringLiteral("$0.00"), QStringLiteral("$0.00"), today};
    for (int number = 1; number <= count; ++number)
        snapshot.rows.push_back(Record(Row(number)));
    return snapshot;
}

inline const QString Headings = NineHeadings.join(QLatin1Char(' '));

}  // namespace SubscriptionTable
