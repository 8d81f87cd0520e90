#pragma once

#include <QString>

// One notification for the desktop to show.
struct DesktopNotification {
    QString summary;
    QString body;  // plain text, one item a line
    bool urgent = false;  // something is overdue: the desktop shows it as critical
    QString dataFile{};  // the file it is about, which "Open" opens; empty when there is none to open
};
