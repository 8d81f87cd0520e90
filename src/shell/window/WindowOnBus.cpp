/*
 * Registers one object on a bus connection of its own and answers calls to raise the window.
 * Offer() must succeed before others can reach it, and the destructor takes back what Offer()
 * registered.
 */
#include "WindowOnBus.h"

#include "RaiseWindow.h"
#include "windowMain.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QFileInfo>

QString WindowOnBus::ServicePrefix()
{
    return QStringLiteral("com.vantrellsoftware.Subscriptions.Instance");
}

QString WindowOnBus::ObjectPath()
{
    return QStringLiteral("/com/vantrellsoftware/Subscriptions/Window");
}

QString WindowOnBus::Interface()
{
    return QStringLiteral("com.vantrellsoftware.Subscriptions.Window");
}

WindowOnBus::WindowOnBus(windowMain& window)
    : QObject(&window), window_(window), connectionName_(QStringLiteral("vantrell-window"))
{
}

WindowOnBus::~WindowOnBus()
{
    if (!offered_)
        return;
    QDBusConnection bus(connectionName_);
    // The name is built just as in Offer(): process 4321 has the prefix followed by 4321.
    bus.unregisterService(ServicePrefix() + QString::number(QCoreApplication::applicationPid()));
    bus.unregisterObject(ObjectPath());
    QDBusConnection::disconnectFromBus(connectionName_);
}

bool WindowOnBus::Offer()
{
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName_);
    // The object comes before the name, so a caller that finds the name also finds the object.
    offered_ = bus.isConnected() && bus.registerObject(ObjectPath(), this, QDBusConnection::ExportScriptableSlots)
               && bus.registerService(ServicePrefix() + QString::number(QCoreApplication::applicationPid()));
    // A later step may fail after the object was registered, so that is undone before the
    // connection is closed.
    if (!offered_) {
        bus.unregisterObject(ObjectPath());
        QDBusConnection::disconnectFromBus(connectionName_);
    }
    return offered_;
}

bool WindowOnBus::RaiseIfShowing(const QString& path)
{
    const QString& shown = window_.Book().FilePath();
    if (shown.isEmpty() || !QDir::isAbsolutePath(path))
        return false;
    // Empty for a file that is not there, which then matches nothing.
    const QString asked = QFileInfo(path).canonicalFilePath();
    // Canonical paths have links and ".." resolved, so a link to the open file matches it.
    if (asked.isEmpty() || asked != QFileInfo(shown).canonicalFilePath())
        return false;
    RaiseWindow(window_);
    return true;
}
