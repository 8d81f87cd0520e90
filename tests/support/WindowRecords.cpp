#include "WindowRecords.h"

#include "windowMain.h"

#include <QAction>
#include <QActionGroup>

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

void Adopt(windowMain& window, RecordList records)
{
    window.Book().Adopt(std::move(records));
}

void ChooseView(windowMain& window, int index)
{
    window.Actions().views->actions().at(index)->trigger();
}

void AddUnsaved(windowMain& window, const RecordPtr& record)
{
    window.Book().Add(record);
}

}  // namespace WindowRecords
