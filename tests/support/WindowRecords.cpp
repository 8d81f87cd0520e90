#include "WindowRecords.h"

#include "windowMain.h"

namespace WindowRecords {

RecordPtr Record(std::initializer_list<std::string_view> fields)
{
    return std::make_shared<SubscriptionRecord>(fields);
}

QStringList Fields(const SubscriptionRecord& record)
{
    QStringList texts;
    for (std::size_t key = 0; key < record.size(); ++key) {
        const std::string_view text = record.field(key);
        texts.append(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
    return texts;
}

void Add(windowMain& window, std::initializer_list<RecordPtr> records)
{
    for (const RecordPtr& record : records) {
        window.SubsMasterData.push_back(record);
        window.AddSubsRow(record);
    }
}

}  // namespace WindowRecords
