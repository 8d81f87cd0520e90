#pragma once

#include <QFont>
#include <QString>

// The face of a report text. A family the system lacks falls back to the face the system
// puts in its place.
struct ReportFont {
    QString family{QStringLiteral("Helvetica")};
    double pointSize{12.0};
    bool bold{false};

    QFont ToQFont() const;
};
