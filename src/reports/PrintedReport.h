#pragma once

#include <QDate>

class Dataset;
class QPrinter;

// The subscription report on paper.
class PrintedReport {
public:
    // Prints every record of data, dated today, on a printer the user has already set up.
    // False when the printer could not be drawn on.
    static bool Print(Dataset& data, QPrinter& printer, QDate today);
};
