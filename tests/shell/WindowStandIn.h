#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// A running window of the program as "Open" on a reminder meets it on the bus: it answers
// that it raised itself, whatever file it is asked about, and keeps every path it was asked
// about. So the reminder under test never starts a copy of the program.
class WindowStandIn : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.vantrellsoftware.Subscriptions.Window")
public:
    QStringList asked;

public slots:
    Q_SCRIPTABLE bool RaiseIfShowing(const QString& path)
    {
        asked.append(path);
        return true;
    }
};
