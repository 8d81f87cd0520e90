#pragma once

#include <QString>

class QAbstractItemModel;

// Writes the list as shown into an .xlsx workbook: the headings, one row per list row,
// then the two totals and the date of the export, every cell as text.
class ExcelExport {
public:
    // `todayText` is the export date as the list writes dates ("MM/dd/yyyy").
    // The workbook is written beside `destination` and moved over it only once complete,
    // so a failure leaves whatever was at `destination` untouched. Throws
    // std::runtime_error naming the reason.
    static void Write(const QString& destination, const QAbstractItemModel& list,
                      const QString& stillDue, const QString& dueNext, const QString& todayText);
};
