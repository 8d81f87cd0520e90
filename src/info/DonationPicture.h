#pragma once

#include <QPixmap>
#include <QString>

// The donation picture of the About window, read from the resources on first use and
// kept for the rest of the run.
class DonationPicture {
public:
    // Every call returns the same picture. Throws std::runtime_error when it cannot be read.
    static const QPixmap& Get();

    // Where Get() reads from, forgetting the picture read so far; returns the former path.
    // Tests point it at a missing name to see the failure.
    static QString SetResourcePath(const QString& path);
};
