#pragma once

#include "SubscriptionRecord.h"

#include <QByteArray>
#include <QHash>

// Event identities that survive another export: a calendar that imports the file again
// updates its events instead of doubling them. They hang on what names a subscription (name,
// type, platform, payment gateway), never on its dates, which roll forward, nor on the list's
// order; exact duplicates are numbered in the order they are asked for.
class EventUids {
public:
    QByteArray Next(const SubscriptionRecord& record);

private:
    QHash<QByteArray, int> seen_;
};
