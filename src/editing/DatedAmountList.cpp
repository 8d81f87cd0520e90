/*
 * Shows a list of dated amounts in a two-column table and takes edits typed into its cells. Row n
 * of the table always stands for entries_[n], so adding and removing change both at the same
 * index. A finished cell edit reaches readCell, which has the text read into the entry and then
 * draws the row again from the entry. The entries are thus the truth and the cells only their
 * text.
 */
#include "DatedAmountList.h"

#include "DateText.h"
#include "Helpers.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// "12/18/2026" and "$9.99", the two halves of the entry's stored form.
std::pair<QString, QString> cellTexts(const DatedAmount& entry)
{
    // Splits at the first blank: in "12/18/2026 $9.99" it is at 10, so the date is the 10
    // characters before it and the amount starts at 11.
    const QString text = QString::fromStdString(entry.Text());
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    return {text.left(blank), text.mid(blank + 1)};
}

}  // namespace

// `newEntry` must be callable, since addEntry calls it unchecked; `showMessage` may be empty, and
// refusals are then silent.
DatedAmountList::DatedAmountList(std::vector<DatedAmount> entries, std::function<DatedAmount()> newEntry,
                                 MessageSink showMessage, QWidget* parent)
    : QWidget(parent), entries_(std::move(entries)), newEntry_(std::move(newEntry)),
      showMessage_(std::move(showMessage))
{
    table = new QTableWidget(0, 2, this);
    table->setHorizontalHeaderLabels({tr("Date"), tr("Amount")});
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                           | QAbstractItemView::AnyKeyPressed);
    // Tab leaves the table rather than walking its cells, as in every other field of the dialog.
    table->setTabKeyNavigation(false);
    btn_add = new QPushButton(tr("Add"), this);
    btn_remove = new QPushButton(tr("Remove"), this);
    btn_remove->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btn_add);
    buttons->addWidget(btn_remove);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table);
    layout->addLayout(buttons);

    table->setRowCount(static_cast<int>(entries_.size()));
    for (int row = 0; row < table->rowCount(); ++row)
        showEntry(row);

    connect(btn_add, &QPushButton::clicked, this, &DatedAmountList::addEntry);
    connect(btn_remove, &QPushButton::clicked, this, &DatedAmountList::removeEntry);
    connect(table, &QTableWidget::itemChanged, this, &DatedAmountList::readCell);
    // The row is -1 when no cell is current, which disables Remove.
    connect(table, &QTableWidget::currentCellChanged, this,
            [this](int row) { btn_remove->setEnabled(row >= 0 && row < table->rowCount()); });
}

// The entry must already be in entries_ at this index. Items are made on first showing and reused
// afterwards.
void DatedAmountList::showEntry(int row)
{
    // Without this, setText would send itemChanged to readCell, which calls showEntry again.
    const QSignalBlocker quiet(table);  // showing an entry is no change of it
    const auto [date, amount] = cellTexts(entries_[static_cast<std::size_t>(row)]);
    for (const auto& [column, text] : {std::pair{DateColumn, date}, std::pair{AmountColumn, amount}}) {
        QTableWidgetItem* item = table->item(row, column);
        if (!item) {
            item = new QTableWidgetItem;
            table->setItem(row, column, item);
        }
        item->setText(text);
        if (column == AmountColumn)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

void DatedAmountList::addEntry()
{
    // The entry goes in first because showEntry reads it by row. With three rows, the new entry
    // and the new row both get index 3.
    entries_.push_back(newEntry_());
    const int row = table->rowCount();
    table->insertRow(row);
    showEntry(row);
    // Makes the new row current, which also enables Remove through currentCellChanged.
    table->setCurrentCell(row, AmountColumn);
    table->setFocus();
}

void DatedAmountList::removeEntry()
{
    const int row = table->currentRow();
    if (row < 0)
        return;
    entries_.erase(entries_.begin() + row);
    table->removeRow(row);
    // Qt can move the current cell while the old row is still counted, so the button is set again
    // from what is left: after the last row goes, currentRow is -1.
    btn_remove->setEnabled(table->currentRow() >= 0);
}

// Compares the typed text with what the entry shows, so surrounding blanks alone are no change.
void DatedAmountList::readCell(QTableWidgetItem* item)
{
    const int row = item->row();
    DatedAmount& entry = entries_[static_cast<std::size_t>(row)];
    const auto [date, amount] = cellTexts(entry);
    const QString typed = item->text().trimmed();
    // A cell left as it shows leaves its entry alone, so it is saved as it was.
    if (item->column() == DateColumn && typed != date)
        readDate(entry, typed, date);
    else if (item->column() == AmountColumn && typed != amount)
        readAmount(entry, typed, amount);
    // Runs in every case: it puts a reading into its usual form, and brings back the old text when
    // the typed one was refused.
    showEntry(row);
}

void DatedAmountList::readDate(DatedAmount& entry, const QString& typed, const QString& shown)
{
    // Only the date is replaced, the amount stays. In the message both texts go into one arg call,
    // so a "%2" typed by the user is not filled in, and a long text is cut to 80 characters.
    if (const auto read = DateText::ReadStored(typed.toStdString(), false))
        entry.date = read->date;
    else if (showMessage_)
        showMessage_(tr("\"%1\" is not a date. Enter it as MM/DD/YYYY, such as 12/31/2026; the entry keeps %2.")
                         .arg(typed.left(80), shown));
}

void DatedAmountList::readAmount(DatedAmount& entry, const QString& typed, const QString& shown)
{
    // Read as a cost typed into the edit dialog is: "9.5" is "$9.50".
    const auto cost = typed.isEmpty() ? std::nullopt : Helpers::FormatCost(typed.toStdString());
    // Both steps must succeed: the text is first put into the form of a cost, then read as money.
    // An emptied cell skips both and is refused, so clearing an amount does not make it zero.
    if (const auto read = cost ? Money::Read(*cost) : std::nullopt)
        entry.amount = *read;
    else if (showMessage_)
        showMessage_(tr("\"%1\" is not an amount. Enter it as a number, such as 9.99 or 1,249.99; the entry keeps %2.")
                         .arg(typed.left(80), shown));
}
