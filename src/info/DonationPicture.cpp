/*
 * Loads the donation picture into a function-local static and hands out references to it.
 */
#include "DonationPicture.h"

#include <optional>
#include <stdexcept>
#include <utility>

namespace {

QString& ResourcePath()
{
    static QString path = QStringLiteral(":/DonatePayPal.png");
    return path;
}

std::optional<QPixmap>& Kept()
{
    static std::optional<QPixmap> picture;
    return picture;
}

}

const QPixmap& DonationPicture::Get()
{
    std::optional<QPixmap>& kept = Kept();
    if (!kept) {
        QPixmap picture;
        if (!picture.load(ResourcePath()))
            throw std::runtime_error("Cannot read the donation picture \"" + ResourcePath().toStdString() + "\"");
        // Stored only after a successful load, so a failed read is tried again on the next call.
        kept = std::move(picture);
    }
    return *kept;
}

QString DonationPicture::SetResourcePath(const QString& path)
{
    // References from earlier Get() calls end here.
    Kept().reset();
    return std::exchange(ResourcePath(), path);
}
