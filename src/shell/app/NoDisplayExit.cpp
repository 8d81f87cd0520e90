#include "NoDisplayExit.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// Qt starts threads of its own while the application object is made, and they may warn too.
QMutex heldLock;
QList<HeldMessage> held;
QtMessageHandler passOn = nullptr;

bool NoDisplayNamed()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    // Windows and macOS always have one.
    return false;
#endif
}

void GiveOn(const HeldMessage& message)
{
    const QMessageLogContext context(message.file.constData(), message.line, message.function.constData(),
                                     message.category.constData());
    passOn(message.type, context, message.text);
}

// A fatal message while the application object is made is Qt failing to start its window system.
void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg && NoDisplayNamed()) {
        // Qt is half-way through making the application object: nothing may run after this.
        std::fprintf(stderr, "%s\n", NoDisplayExit::Message);
        std::fflush(stderr);
        std::_Exit(NoDisplayExit::ExitCode);
    }
    QMutexLocker locker(&heldLock);
    held.append({type, context.file, context.line, context.function, context.category, text});
    if (type != QtFatalMsg)
        return;
    // A display was named: Qt's own account says which plug-in failed and why. Qt aborts after it.
    const QList<HeldMessage> all = std::exchange(held, {});
    locker.unlock();
    for (const HeldMessage& message : all)
        GiveOn(message);
}

}  // namespace

NoDisplayExit::NoDisplayExit()
{
    passOn = qInstallMessageHandler(Hold);
}

NoDisplayExit::~NoDisplayExit()
{
    qInstallMessageHandler(passOn);
    QMutexLocker locker(&heldLock);
    const QList<HeldMessage> all = std::exchange(held, {});
    locker.unlock();
    for (const HeldMessage& message : all)
        GiveOn(message);
}
