#pragma once

#include <QObject>
#include <QString>

class windowMain;

// What a running window offers on the session bus, so that "Open" on a reminder's
// notification raises it instead of starting another copy of the program: an object whose
// RaiseIfShowing(path) raises the window when its book has that file open. Each process
// offers it under a name of its own, ServicePrefix() then its process id.
class WindowOnBus : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.vantrellsoftware.Subscriptions.Window")
public:
    static QString ServicePrefix();
    static QString ObjectPath();
    static QString Interface();

    explicit WindowOnBus(windowMain& window);
    ~WindowOnBus() override;

    // False when there is no session bus or the name is taken: "Open" then starts another copy.
    bool Offer();

public slots:
    // True when it raised the window. Whoever is on the bus may call it, so it only ever
    // raises: a path that is not absolute, or is not the book's file once both are
    // canonical, changes nothing, and nothing is ever loaded.
    Q_SCRIPTABLE bool RaiseIfShowing(const QString& path);

private:
    windowMain& window_;
    QString connectionName_;
    bool offered_ = false;
};
