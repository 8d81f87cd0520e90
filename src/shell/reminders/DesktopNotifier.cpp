#include "DesktopNotifier.h"

#include "VantrellSubscriptions.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString ObjectPath = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");

QDBusMessage call(const QDBusConnection& bus, const QString& method, const QVariantList& arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(Service, ObjectPath, Interface, method);
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, DesktopNotifier::CallTimeoutMs);
}

// Some errors carry only their name.
QString reasonOf(const QDBusError& error)
{
    if (!error.message().isEmpty())
        return error.message();
    if (!error.name().isEmpty())
        return error.name();
    return QCoreApplication::translate("DesktopNotifier", "no session bus");
}

// D-Bus strings go out as C strings, so a NUL would cut off everything after it.
QString withoutNul(QString text)
{
    return text.replace(QChar(u'\0'), QChar::ReplacementCharacter);
}

QString notifyOn(const QDBusConnection& bus, const QString& summary, const QString& body)
{
    if (!bus.isConnected())
        return reasonOf(bus.lastError());
    const QDBusMessage capabilities = call(bus, QStringLiteral("GetCapabilities"));
    if (capabilities.type() != QDBusMessage::ReplyMessage)
        return reasonOf(QDBusError(capabilities));
    // A service that reads markup would take a name such as "AT&T <Plus>" for markup.
    const bool readsMarkup =
        capabilities.arguments().value(0).toStringList().contains(QStringLiteral("body-markup"));
    const QDBusMessage reply = call(bus, QStringLiteral("Notify"),
                                    {VantrellSubscriptions::ProductName(), 0U, QStringLiteral("vantrell-subscriptions"),
                                     summary, readsMarkup ? body.toHtmlEscaped() : body, QStringList(),
                                     QVariantMap(), -1});
    if (reply.type() != QDBusMessage::ReplyMessage)
        return reasonOf(QDBusError(reply));
    return {};
}

}  // namespace

QString DesktopNotifier::Notify(const QString& summary, const QString& body)
{
    // A connection of its own, closed before the program ends: the shared one is torn down
    // after the application object and may still deliver what the bus sent meanwhile.
    const QString name = QStringLiteral("vantrell-reminder");
    QString failure = notifyOn(QDBusConnection::connectToBus(QDBusConnection::SessionBus, name),
                               withoutNul(summary), withoutNul(body));
    QDBusConnection::disconnectFromBus(name);
    return failure;
}
