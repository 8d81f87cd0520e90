#include "LeadTimeSetting.h"

#include <QSettings>
#include <QStringList>

namespace LeadTimeSetting {

namespace {

// Its old name: it held a single number of days before lead times.
const QString Key = QStringLiteral("dueSoonDays");

}  // namespace

LeadTimes Stored()
{
    const QVariant stored = QSettings().value(Key);
    // A list written by hand without quotes comes back split at its commas.
    const QString text = stored.typeId() == QMetaType::QStringList ? stored.toStringList().join(QLatin1Char(','))
                                                                   : stored.toString();
    return LeadTimes::Read(text.toStdString()).value_or(LeadTimes());
}

void Store(const LeadTimes& leadTimes)
{
    QSettings().setValue(Key, QString::fromStdString(leadTimes.Text()));
}

}  // namespace LeadTimeSetting
