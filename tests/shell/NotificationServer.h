#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// A desktop's notification service, as far as the reminder meets it: it answers on
// org.freedesktop.Notifications and keeps every notification it is sent.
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

public slots:
    Q_SCRIPTABLE QStringList GetCapabilities() const
    {
        return readsMarkup ? QStringList{"body", "body-markup"} : QStringList{"body"};
    }

    Q_SCRIPTABLE uint Notify(const QString& appName, uint replacesId, const QString& appIcon, const QString& summary,
                             const QString& body, const QStringList& actions, const QVariantMap& hints,
                             int expireTimeout)
    {
        received.append({appName, replacesId, appIcon, summary, body, actions, hints, expireTimeout});
        return static_cast<uint>(received.size());
    }
};
