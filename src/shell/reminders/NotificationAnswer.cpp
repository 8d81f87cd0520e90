/*
 * Listens on the bus for the answer to one notification and holds the caller in a local event loop
 * until it comes. Construction subscribes before the id is known, Follow() sets the id, and the
 * slots then drop signals about other notifications. finish() records the outcome, which
 * WaitForOpen returns.
 */
#include "NotificationAnswer.h"

#include <QEventLoop>
#include <QTimer>

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString ObjectPath = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
const QString ActionInvoked = QStringLiteral("ActionInvoked");
const QString NotificationClosed = QStringLiteral("NotificationClosed");

}  // namespace

NotificationAnswer::NotificationAnswer(QDBusConnection bus)
    : bus_(std::move(bus)), serviceWatcher_(Service, bus_, QDBusServiceWatcher::WatchForUnregistration)
{
    // Signals reach the slots through the event loop, so one that arrives early is still compared
    // with the right id, provided Follow() is called before events run again.
    bus_.connect(Service, ObjectPath, Interface, ActionInvoked, this, SLOT(actionInvoked(uint, QString)));
    bus_.connect(Service, ObjectPath, Interface, NotificationClosed, this, SLOT(notificationClosed(uint, uint)));
    // A service that goes away, crashed or replaced, will never answer.
    connect(&serviceWatcher_, &QDBusServiceWatcher::serviceUnregistered, this, [this] { finish(false); });
}

NotificationAnswer::~NotificationAnswer()
{
    bus_.disconnect(Service, ObjectPath, Interface, ActionInvoked, this, SLOT(actionInvoked(uint, QString)));
    bus_.disconnect(Service, ObjectPath, Interface, NotificationClosed, this, SLOT(notificationClosed(uint, uint)));
}

bool NotificationAnswer::WaitForOpen(int limitMs)
{
    // An answer already in has emitted its signal, and a loop started now would wait out the whole
    // limit.
    if (!finished_) {
        QEventLoop loop;
        connect(this, &NotificationAnswer::answered, &loop, &QEventLoop::quit);
        // Running out of time does not call finish(), so open_ is still false and the result is
        // "not opened".
        QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return open_;
}

void NotificationAnswer::actionInvoked(uint id, const QString& actionKey)
{
    if (id == id_ && (actionKey == QStringLiteral("open") || actionKey == QStringLiteral("default")))
        finish(true);
}

void NotificationAnswer::notificationClosed(uint id, uint /*reason*/)
{
    if (id == id_)
        finish(false);
}

void NotificationAnswer::finish(bool open)
{
    // The first outcome stands: the close signal that may follow a chosen action must not turn
    // open_ back to false.
    if (finished_)
        return;
    finished_ = true;
    open_ = open;
    emit answered();
}
