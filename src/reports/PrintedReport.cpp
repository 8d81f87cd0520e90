#include "PrintedReport.h"

#include "SReport.h"

#include <QPrinter>

bool PrintedReport::Print(Dataset& data, QPrinter& printer, QDate today)
{
    return SReport().Run(data, printer, today);
}
