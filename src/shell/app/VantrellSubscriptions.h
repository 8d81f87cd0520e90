#pragma once

#include "VersionData.h"

#include <QApplication>

// The application object: one per run, carrying the program's version data.
class VantrellSubscriptions : public QApplication {
    Q_OBJECT
public:
    VantrellSubscriptions(int& argc, char** argv);

    // Names the program and its version to whichever application object runs.
    static void Describe();
    static const VersionData& Version();
    static QString ProductName() { return QStringLiteral("Vantrell Subscriptions"); }
    // The menu entry's file name without ".desktop": the window system and the desktop's
    // notifications find the program's name and icon by it.
    static QString DesktopFileName() { return QStringLiteral("com.vantrellsoftware.Subscriptions"); }

    void Event_Opening();
};
