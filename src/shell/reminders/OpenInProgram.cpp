/*
 * Brings a data file before the user by asking the program's windows on the session bus first, and
 * starting a process only when none of them says it shows the file. Open() joins the two steps and
 * words the failure; the starter is passed in, so another can take its place.
 */
#include "OpenInProgram.h"

#include "DesktopNotifier.h"
#include "VantrellSubscriptions.h"
#include "WindowOnBus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDir>
#include <QProcess>

bool OpenInProgram::StartThisProgram(const QString& file)
{
    // Detached, so the new process outlives this one. The file is an argument of its own, so
    // blanks in its path need no quoting.
    return QProcess::startDetached(QCoreApplication::applicationFilePath(), {file});
}

OpenInProgram::OpenInProgram(Start start) : start_(std::move(start)) {}

QString OpenInProgram::Open(const QString& file) const
{
    // The order matters: start_ runs only when no window was raised, so a file already showing is
    // not opened twice.
    if (raiseRunningWindow(file) || start_(file))
        return {};
    return QCoreApplication::translate("OpenInProgram", "%1 could not be started on %2.")
        .arg(VantrellSubscriptions::ProductName(), QDir::toNativeSeparators(file));
}

bool OpenInProgram::raiseRunningWindow(const QString& file)
{
    const QString connectionName = QStringLiteral("vantrell-open");
    // Kept outside the block, whose end drops the connection objects; while one still exists,
    // disconnectFromBus cannot close the connection.
    bool raised = false;
    {
        const QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName);
        // Without a bus the list is empty, so the loop is passed over and the caller goes on to
        // start the program.
        const QDBusReply<QStringList> names =
            bus.isConnected() ? bus.interface()->registeredServiceNames() : QDBusReply<QStringList>();
        for (const QString& name : names.value()) {
            if (!name.startsWith(WindowOnBus::ServicePrefix()))
                continue;
            QDBusMessage ask = QDBusMessage::createMethodCall(name, WindowOnBus::ObjectPath(), WindowOnBus::Interface(),
                                                              QStringLiteral("RaiseIfShowing"));
            ask.setArguments({file});
            // Events go on meanwhile, so that a window of this same process can answer.
            const QDBusMessage reply = bus.call(ask, QDBus::BlockWithGui, DesktopNotifier::CallTimeoutMs);
            // An error, a timeout, another reply type or a plain false all mean no, and the next
            // window is asked. Two windows that never reply cost 2 x 3000 ms.
            raised = reply.type() == QDBusMessage::ReplyMessage && reply.signature() == QStringLiteral("b")
                     && reply.arguments().value(0).toBool();
            if (raised)
                break;
        }
    }
    QDBusConnection::disconnectFromBus(connectionName);
    return raised;
}
