#include "MoneyText.h"

#include <QLocale>

#include <cmath>

QString MoneyText(double amount, const QString& currency)
{
    // Grouped in thousands, the way the program writes dates and costs whatever the locale.
    static const QLocale grouping(QLocale::English, QLocale::UnitedStates);
    const QString digits = grouping.toString(std::fabs(amount), 'f', 2);
    // By cents, so that an amount that shows as 0.00 shows no minus either.
    const QString sign = std::llround(amount * 100) < 0 ? QStringLiteral("-") : QString();
    return sign + currency + digits;
}
