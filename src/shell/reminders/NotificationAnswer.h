#pragma once

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QString>

// The user's answer to one notification, as the notification service tells it on the bus:
// one of its actions chosen, or the notification closed. It listens from the start, so that
// an answer sent right after the notification is shown is not missed.
class NotificationAnswer : public QObject {
    Q_OBJECT
public:
    explicit NotificationAnswer(QDBusConnection bus);
    ~NotificationAnswer() override;

    // The notification to follow, once the service has given its id.
    void Follow(uint id) { id_ = id; }
    // Runs an event loop until the notification is answered or closed, the service leaves,
    // or `limitMs` has passed; true when the user chose "Open" (or the notification itself).
    bool WaitForOpen(int limitMs);

signals:
    void answered();

private slots:
    void actionInvoked(uint id, const QString& actionKey);
    void notificationClosed(uint id, uint reason);

private:
    void finish(bool open);

    QDBusConnection bus_;
    QDBusServiceWatcher serviceWatcher_;
    uint id_ = 0;
    bool finished_ = false;
    bool open_ = false;
};
