#include "DesktopNotifier.h"

#include "VantrellSubscriptions.h"

#include <QCoreApplication>
#include <QDBusError>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString ObjectPath = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");

QString tr(const char* text)
{
    return QCoreApplication::translate("DesktopNotifier", text);
}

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
    return tr("no session bus");
}

// D-Bus strings go out as C strings, so a NUL would cut off everything after it.
QString withoutNul(QString text)
{
    return text.replace(QChar(u'\0'), QChar::ReplacementCharacter);
}

// The desktop finds the program's name and icon by its menu entry, and keeps a critical
// notification in sight until it is dismissed.
QVariantMap hintsFor(const DesktopNotification& notification)
{
    const uchar critical = 2;
    const uchar normal = 1;
    return {{QStringLiteral("desktop-entry"), VantrellSubscriptions::DesktopFileName()},
            {QStringLiteral("urgency"), QVariant::fromValue(notification.urgent ? critical : normal)}};
}

// "default" is clicking the notification itself, which most desktops show no button for.
QStringList openActions()
{
    return {QStringLiteral("default"), tr("Open"), QStringLiteral("open"), tr("Open")};
}

}  // namespace

DesktopNotifier::DesktopNotifier(OpenFile open)
    // A connection of its own, closed before the program ends: the shared one is torn down
    // after the application object and may still deliver what the bus sent meanwhile.
    : connectionName_(QStringLiteral("vantrell-notifier-%1").arg(reinterpret_cast<quintptr>(this))),
      bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName_)), open_(std::move(open))
{
}

DesktopNotifier::~DesktopNotifier()
{
    answer_.reset();
    QDBusConnection::disconnectFromBus(connectionName_);
}

QString DesktopNotifier::Show(const DesktopNotification& notification)
{
    answer_.reset();
    if (!bus_.isConnected())
        return reasonOf(bus_.lastError());
    const QDBusMessage capabilities = call(bus_, QStringLiteral("GetCapabilities"));
    if (capabilities.type() != QDBusMessage::ReplyMessage)
        return reasonOf(QDBusError(capabilities));
    const QStringList offered = capabilities.arguments().value(0).toStringList();
    // A service that reads markup would take a name such as "AT&T <Plus>" for markup.
    const bool readsMarkup = offered.contains(QStringLiteral("body-markup"));
    const bool offersOpen = open_ && !notification.dataFile.isEmpty() && offered.contains(QStringLiteral("actions"));
    // Listening before the notification is sent: the answer can come before the reply is read.
    auto answer = offersOpen ? std::make_unique<NotificationAnswer>(bus_) : nullptr;
    const QString body = withoutNul(notification.body);
    const QDBusMessage reply = call(bus_, QStringLiteral("Notify"),
                                    {VantrellSubscriptions::ProductName(), 0U, QStringLiteral("vantrell-subscriptions"),
                                     withoutNul(notification.summary), readsMarkup ? body.toHtmlEscaped() : body,
                                     offersOpen ? openActions() : QStringList(), hintsFor(notification), -1});
    if (reply.type() != QDBusMessage::ReplyMessage)
        return reasonOf(QDBusError(reply));
    if (answer) {
        answer->Follow(reply.arguments().value(0).toUInt());
        answer_ = std::move(answer);
        answeredFile_ = notification.dataFile;
    }
    return {};
}

QString DesktopNotifier::WaitForAnswer()
{
    if (!answer_)
        return {};
    const bool open = answer_->WaitForOpen(AnswerWaitMs);
    answer_.reset();
    return open ? open_(answeredFile_) : QString();
}

QString DesktopNotifier::Notify(const DesktopNotification& notification)
{
    return DesktopNotifier().Show(notification);
}
