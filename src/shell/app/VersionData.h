#pragma once

#include <QString>

// What the application says about itself, filled from the version CMake generates.
struct VersionData {
    QString versionText;  // all four numbers, "3.0.2.0"
    QString maker;        // shown as the organization
};
