/*
 * Holds version details as member defaults, so a default-constructed object is already filled in.
 */
#pragma once

#include <QString>

// The version the application reports about itself.
struct VersionData {
    int major = 3;
    int minor = 0;
    int fix = 2;
    int nonRelease = 0;
    QString stage = QStringLiteral("final release");
    // Not computed from the four numbers above; change them together.
    QString versionText = QStringLiteral("3.0.2.0");
    QString longVersion = QStringLiteral("Vantrell Software");
    QString packageText = QStringLiteral("Subscription tracking tool");
};
