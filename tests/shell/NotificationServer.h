#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

#include <functional>

// A desktop's notification service, as far as the reminder meets it: it answers on
// org.freedesktop.Notifications, keeps every notification it is sent, and answers one as a
// test tells it to. Registered with its scriptable signals, so that ActionInvoked and
// NotificationClosed go out on the bus.
class NotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Notification {
        QString appName;
        uint replacesId = 0;
        QString appIcon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        int expireTimeout = 0;
    };

    QList<Notification> received;
    // Whether the service says it reads markup in a body, as most desktops' do.
    bool readsMarkup = true;
    // Whether it says it shows actions, as most desktops' do.
    bool showsActions = false;
    // What the user does with a notification, run once the reply to Notify has gone.
    std::function<void(uint id)> userAnswers;

public slots:
    Q_SCRIPTABLE QStringList GetCapabilities() const
    {
        QStringList capabilities{"body"};
        if (readsMarkup)
            capabilities.append("body-markup");
        if (showsActions)
            capabilities.append("actions");
        return capabilities;
    }

    Q_SCRIPTABLE uint Notify(const QString& appName, uint replacesId, const QString& appIcon, const QString& summary,
                             const QString& body, const QStringList& actions, const QVariantMap& hints,
                             int expireTimeout)
    {
        received.append({appName, replacesId, appIcon, summary, body, actions, hints, expireTimeout});
        const auto id = static_cast<uint>(received.size());
        if (userAnswers)
            QTimer::singleShot(0, this, [this, id] { userAnswers(id); });
        return id;
    }

signals:
    Q_SCRIPTABLE void ActionInvoked(uint id, const QString& actionKey);
    Q_SCRIPTABLE void NotificationClosed(uint id, uint reason);
};
