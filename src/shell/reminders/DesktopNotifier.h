#pragma once

#include "DesktopNotification.h"
#include "NotificationAnswer.h"

#include <QDBusConnection>
#include <QString>

#include <functional>
#include <memory>

// Shows notifications through the desktop's notification service
// (org.freedesktop.Notifications on the session bus), on a connection of its own.
class DesktopNotifier {
public:
    // A reminder at login must not hold the session up: a service that does not answer
    // within this long counts as absent.
    static constexpr int CallTimeoutMs = 3000;
    // How long a reminder stays in the background for the user to choose "Open".
    static constexpr int AnswerWaitMs = 10 * 60 * 1000;

    // What "Open" does with a notification's data file: empty when done, otherwise why not.
    using OpenFile = std::function<QString(const QString& file)>;

    // With `open`, a notification about a data file offers "Open" where the service shows
    // actions; without it nothing would be there to act on the answer.
    explicit DesktopNotifier(OpenFile open = {});
    ~DesktopNotifier();
    DesktopNotifier(const DesktopNotifier&) = delete;
    DesktopNotifier& operator=(const DesktopNotifier&) = delete;

    // Empty when the service took the notification; otherwise why it could not be shown.
    QString Show(const DesktopNotification& notification);
    // When the last notification shown offered "Open", waits until it is answered or closed,
    // the service leaves, or AnswerWaitMs has passed, and opens its file if the user chose
    // to. Empty unless opening failed, then why.
    QString WaitForAnswer();

    // Shows one notification, with no action. Empty when the service took it; otherwise why
    // it could not be shown.
    static QString Notify(const DesktopNotification& notification);

private:
    QString connectionName_;
    QDBusConnection bus_;
    OpenFile open_;
    std::unique_ptr<NotificationAnswer> answer_;
    QString answeredFile_;
};
