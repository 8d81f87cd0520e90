#pragma once

#include "VersionData.h"

#include <QApplication>

// The application object: one per run, carrying the program's version data.
class VantrellSubscriptions : public QApplication {
    Q_OBJECT
public:
    VantrellSubscriptions(int& argc, char** argv);

    static const VersionData& Version();
    static QString ProductName() { return QStringLiteral("Vantrell Subscriptions"); }

    void Event_Opening();
};
