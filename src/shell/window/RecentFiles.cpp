/*
 * Keeps the list in QSettings alone: Add() and Clear() write it there, and rebuild() then makes
 * the menu from what was stored.
 */
#include "RecentFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString Key = QStringLiteral("recentFiles");

}  // namespace

RecentFiles::RecentFiles(std::function<void(const QString& path)> open, QWidget* parent)
    : QMenu(tr("Open Recent"), parent), open_(std::move(open))
{
    rebuild();
}

QStringList RecentFiles::Files() const
{
    return QSettings().value(Key).toStringList();
}

void RecentFiles::Add(const QString& path)
{
    // An absolute path still names the file when a later run starts in another directory, and lets
    // removeAll() find the earlier entry.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = Files();
    files.removeAll(absolute);
    files.prepend(absolute);
    // With eight files stored, a new one makes nine and the oldest is dropped; a file already
    // listed just moves to the front.
    store(files.mid(0, Kept));
}

void RecentFiles::Clear()
{
    store({});
}

void RecentFiles::store(const QStringList& files)
{
    QSettings().setValue(Key, files);
    rebuild();
}

void RecentFiles::rebuild()
{
    clear();
    const QStringList files = Files();
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files.at(i);
        // The number is the mnemonic: Alt+F, R, 1 opens the newest.
        QAction* entry = addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path)));
        connect(entry, &QAction::triggered, this, [this, path] { open_(path); });
    }
    if (!files.isEmpty())
        addSeparator();
    QAction* clearing = addAction(tr("Clear"), this, &RecentFiles::Clear);
    // With no files the menu holds Clear alone, greyed.
    clearing->setEnabled(!files.isEmpty());
}
