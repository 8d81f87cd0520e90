#pragma once

#include "SubscriptionRecord.h"

#include <QStringList>

// A record's fields as texts a comparison can print.
inline QStringList RecordTexts(const SubscriptionRecord& record)
{
    QStringList texts;
    for (std::size_t key = 0; key < record.size(); ++key) {
        const std::string_view text = record.field(key);
        texts.append(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
    return texts;
}
