#include "EventUids.h"

#include "Fields.h"

#include <QCryptographicHash>

QByteArray EventUids::Next(const SubscriptionRecord& record)
{
    // No field holds a tab, so the joined texts name exactly one set of fields.
    QByteArray identity;
    for (const std::size_t key : {Field::Name, Field::Type, Field::Platform, Field::PaymentGateway}) {
        const std::string_view text = record.field(key);
        identity.append(text.data(), static_cast<qsizetype>(text.size())).append('\t');
    }
    QByteArray uid = QCryptographicHash::hash(identity, QCryptographicHash::Sha1).toHex();
    const int copy = ++seen_[uid];
    if (copy > 1)
        uid += '-' + QByteArray::number(copy);
    return uid + "@vantrell-subscriptions";
}
