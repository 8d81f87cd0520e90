/*
 * Drives a main window for tests: records go in through its book, views change through its own
 * actions, and the names are read back from the list's cells.
 */
#include "WindowRecords.h"

#include "RecordTexts.h"

#include "windowMain.h"

#include <QAction>
#include <QActionGroup>

namespace WindowRecords {

QStringList Fields(const SubscriptionRecord& record)
{
    return RecordTexts(record);
}

RecordPtr Record(std::initializer_list<std::string_view> fields)
{
    return std::make_shared<SubscriptionRecord>(fields);
}

void Adopt(windowMain& window, RecordList records)
{
    window.Book().Adopt(std::move(records));
}

QStringList ShownNames(const windowMain& window)
{
    QStringList names;
    // Column 0 holds the name; with no rows the result is empty.
    for (int row = 0; row < window.listBox_subs->RowCount(); ++row)
        names.append(window.listBox_subs->CellText(row, 0));
    return names;
}

void ChooseView(windowMain& window, int index)
{
    // Triggering the action runs its connected slots, as a click would; at() requires an index
    // within the group.
    window.Actions().views->actions().at(index)->trigger();
}

void AddUnsaved(windowMain& window, const RecordPtr& record)
{
    window.Book().Add(record);
}

}  // namespace WindowRecords
