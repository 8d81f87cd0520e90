#pragma once

#include "DatedAmount.h"
#include "MessageSink.h"

#include <QWidget>

#include <functional>
#include <vector>

class QPushButton;
class QTableWidget;
class QTableWidgetItem;

// A list of dated amounts (payments made, prices in force) to add to, remove from and change
// in place: a table of dates and amounts with Add and Remove under it. A cell that does not
// read is refused with a message and shows the entry as it was.
class DatedAmountList : public QWidget {
    Q_OBJECT
public:
    enum Column { DateColumn, AmountColumn };

    // `newEntry` gives what Add adds.
    DatedAmountList(std::vector<DatedAmount> entries, std::function<DatedAmount()> newEntry, MessageSink showMessage,
                    QWidget* parent = nullptr);

    const std::vector<DatedAmount>& Entries() const { return entries_; }

    QTableWidget* table;
    QPushButton* btn_add;
    QPushButton* btn_remove;

private:
    void addEntry();
    void removeEntry();
    void readCell(QTableWidgetItem* item);
    // Each changes the entry to what was typed, or tells why it cannot and leaves it as shown.
    void readDate(DatedAmount& entry, const QString& typed, const QString& shown);
    void readAmount(DatedAmount& entry, const QString& typed, const QString& shown);
    void showEntry(int row);

    std::vector<DatedAmount> entries_;
    std::function<DatedAmount()> newEntry_;
    MessageSink showMessage_;
};
