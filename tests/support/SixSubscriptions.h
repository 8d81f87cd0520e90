#pragma once

#include <QByteArray>

// A data file for the export tests. On 10 March 2024 "Due Next Month" shows four of these and
// "Due This Month" three; Old Plan's renewal cannot be read, and it has a field beyond the
// nine; the café's name holds a comma, quotes and a character beyond ASCII.
inline const QByteArray SixSubscriptions =
    "Netflix\tStreaming\tBrowser\tCredit Card\t$15.49\tMonthly\t02/18/2024\t03/18/2024\tNo\n"
    "Water\tBill\tCity\tDebit Card\t$46.75\tMonthly\t03/09/2024\t04/09/2024\tYes\n"
    "Gym\tFitness\tGymCo\tDebit Card\t$30.00\tMonthly\t02/12/2024\t03/12/2024\tNo\n"
    "Old Plan\tBill\tWeb\tCard\t$5.00\tMonthly\t\tsome day\tYes\tnote\n"
    "Insurance\tBill\tAcme\tDebit Card\t$80.00\tAnnually\t06/01/2023\t06/01/2024\tYes\n"
    "Caf\xC3\xA9 \xE2\x98\x95, \"Corner\"\tFood\tShop; Web\tCard\t$1,249.99\tAnnually\t03/28/2023\t03/28/2024\tNo\n";
