/*
 * Builds the icon by calling the stored function when a paint, size or pixmap request first passes
 * through made(), then forwards that request and later ones to the finished icon.
 */
#include "DeferredIconEngine.h"

DeferredIconEngine::DeferredIconEngine(std::function<QIcon()> make) : make_(std::move(make)) {}

const QIcon& DeferredIconEngine::made()
{
    // An empty make_ marks the icon as made; dropping the function also frees what it captured.
    if (make_) {
        made_ = make_();
        make_ = nullptr;
    }
    return made_;
}

void DeferredIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    made().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize DeferredIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return made().actualSize(size, mode, state);
}

QPixmap DeferredIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return made().pixmap(size, mode, state);
}

QPixmap DeferredIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    return made().pixmap(size, scale, mode, state);
}

QList<QSize> DeferredIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    return made().availableSizes(mode, state);
}

QIconEngine* DeferredIconEngine::clone() const
{
    // A copy taken before the first request makes its own icon later; one taken afterwards gets
    // the finished icon.
    auto* copy = new DeferredIconEngine(make_);
    copy->made_ = made_;
    return copy;
}

QString DeferredIconEngine::key() const
{
    return QStringLiteral("DeferredIconEngine");
}
