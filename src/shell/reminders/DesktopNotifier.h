#pragma once

#include <QString>

// Shows a notification through the desktop's notification service
// (org.freedesktop.Notifications on the session bus).
class DesktopNotifier {
public:
    // A reminder at login must not hold the session up: a service that does not answer
    // within this long counts as absent.
    static constexpr int CallTimeoutMs = 3000;

    // Empty when the service took the notification; otherwise why it could not be shown.
    // The body is plain text, one item a line.
    static QString Notify(const QString& summary, const QString& body);
};
