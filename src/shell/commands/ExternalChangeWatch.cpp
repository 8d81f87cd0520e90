#include "ExternalChangeWatch.h"

#include "Prompts.h"
#include "SubscriptionBook.h"

#include <QEvent>
#include <QFileInfo>
#include <QWidget>

ExternalChangeWatch::ExternalChangeWatch(QWidget* window, const SubscriptionBook& book, Prompts& prompts,
                                         std::function<void(const QString& path)> reload)
    : QObject(window), window_(window), book_(book), prompts_(prompts), reload_(std::move(reload))
{
    connect(&book_, &SubscriptionBook::readingFile, this, &ExternalChangeWatch::watch);
    connect(&book_, &SubscriptionBook::filePathChanged, this, &ExternalChangeWatch::watch);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &ExternalChangeWatch::fileChanged);
    window_->installEventFilter(this);
    watch(book_.FilePath());
}

void ExternalChangeWatch::watch(const QString& path)
{
    // Set when the load began: a write seen while the file was read stays pending.
    if (!path.isEmpty() && watcher_.files() == QStringList{path})
        return;
    if (!watcher_.files().isEmpty())
        watcher_.removePaths(watcher_.files());
    pending_ = false;
    if (!path.isEmpty())
        watcher_.addPath(path);
}

void ExternalChangeWatch::fileChanged(const QString& path)
{
    // A file replaced by renaming (as every careful writer, this program too, does) is a
    // new file: the watch has to be set on it again.
    if (!watcher_.files().contains(path) && QFileInfo::exists(path))
        watcher_.addPath(path);
    pending_ = true;
    if (window_->isActiveWindow())
        offerReload();
}

bool ExternalChangeWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::ActivationChange && pending_ && window_->isActiveWindow())
        offerReload();
    return QObject::eventFilter(watched, event);
}

void ExternalChangeWatch::offerReload()
{
    if (asking_)
        return;
    pending_ = false;
    // Our own saves leave the file as the book stamped it, and so ask nothing.
    if (book_.UpdatedData() || !book_.FileChangedOnDisk())
        return;
    asking_ = true;
    const QString path = book_.FilePath();
    const bool reload = prompts_.AskReloadChangedFile(path);
    asking_ = false;
    if (reload && path == book_.FilePath())
        reload_(path);
}
