#include "MoneyText.h"

#include <QLocale>

#include <cmath>

QString MoneyText(double amount)
{
    // Grouped in thousands, the way the program writes dates and costs whatever the locale.
    static const QLocale dollars(QLocale::English, QLocale::UnitedStates);
    const QString digits = dollars.toString(std::fabs(amount), 'f', 2);
    return (std::llround(amount * 100) < 0 ? QStringLiteral("-$") : QStringLiteral("$")) + digits;
}
