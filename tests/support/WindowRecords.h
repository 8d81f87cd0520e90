#pragma once

#include "RecordList.h"

#include <QStringList>

#include <initializer_list>
#include <string_view>

class windowMain;

// Records for window tests, and their fields as texts a comparison can print.
namespace WindowRecords {

RecordPtr Record(std::initializer_list<std::string_view> fields);
QStringList Fields(const SubscriptionRecord& record);
// Puts each record in the master list and shows it as a row, as a load would.
void Add(windowMain& window, std::initializer_list<RecordPtr> records);

}  // namespace WindowRecords
