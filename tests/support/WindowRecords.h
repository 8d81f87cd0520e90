#pragma once

#include "RecordList.h"

#include <QStringList>

#include <initializer_list>
#include <string_view>

class windowMain;

// Records for window tests, their fields as texts a comparison can print, and the steps a
// user takes that the tests share.
namespace WindowRecords {

RecordPtr Record(std::initializer_list<std::string_view> fields);
QStringList Fields(const SubscriptionRecord& record);
// Makes these records the window's whole list, as loading a file holding them would.
void Adopt(windowMain& window, RecordList records);
// The names of the rows the list shows, top to bottom.
QStringList ShownNames(const windowMain& window);
// Picks a view in the pop-up: 0 "Show All", 1 "Due Next Month", 2 "Due This Month".
void ChooseView(windowMain& window, int index);
// Adds a record the way the add dialog would, which leaves an unsaved change.
void AddUnsaved(windowMain& window, const RecordPtr& record);

}  // namespace WindowRecords
