#pragma once

#include <QFileSystemWatcher>
#include <QObject>

#include <functional>

class Prompts;
class QWidget;
class SubscriptionBook;

// Watches the book's file, from the moment a load starts reading it, for another program's
// writes (a sync tool, a second window). When one comes while the window is active, or once
// it becomes active again, and nothing is left unsaved, it offers to load the file again;
// with unsaved changes, the save asks instead.
class ExternalChangeWatch : public QObject {
    Q_OBJECT
public:
    ExternalChangeWatch(QWidget* window, const SubscriptionBook& book, Prompts& prompts,
                        std::function<void(const QString& path)> reload);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(const QString& path);
    void fileChanged(const QString& path);
    void offerReload();

    QWidget* window_;
    const SubscriptionBook& book_;
    Prompts& prompts_;
    std::function<void(const QString& path)> reload_;
    QFileSystemWatcher watcher_;
    bool pending_ = false;
    bool asking_ = false;
};
