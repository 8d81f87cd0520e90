#pragma once

#include <QString>

// An amount as the spending window shows it, after its currency's sign: "$1,249.99", "-€5.00".
QString MoneyText(double amount, const QString& currency);
