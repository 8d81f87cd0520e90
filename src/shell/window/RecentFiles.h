#pragma once

#include <QMenu>
#include <QStringList>

#include <functional>

// The "Open Recent" menu: the last files loaded or saved, newest first, kept between runs.
class RecentFiles : public QMenu {
    Q_OBJECT
public:
    static constexpr int Kept = 8;

    RecentFiles(std::function<void(const QString& path)> open, QWidget* parent = nullptr);

    QStringList Files() const;
    // Puts the file first, once.
    void Add(const QString& path);
    void Clear();

private:
    void store(const QStringList& files);
    void rebuild();

    std::function<void(const QString& path)> open_;
};
