/*
 * Takes the book's file through opening and saving, with the questions that come before each. Open
 * and OpenFile settle unsaved changes first and end in load; Save and SaveInPlace pass
 * mayOverwrite and end in write. load and write expect working(true) to have been emitted, and
 * emit working(false) themselves before they show a message. The recent files and the change watch
 * both lead back into OpenFile, so they get the same question.
 */
#include "DocumentCommands.h"

#include "ExternalChangeWatch.h"
#include "FileType.h"
#include "Prompts.h"
#include "RecentFiles.h"
#include "ReportUnreadable.h"
#include "SubscriptionBook.h"

#include <QFileInfo>

#include <stdexcept>

DocumentCommands::DocumentCommands(QWidget* window, SubscriptionBook& book, Prompts& prompts)
    : QObject(window), book_(book), prompts_(prompts),
      recentFiles_(new RecentFiles([this](const QString& path) { OpenFile(path); }, window))
{
    // The window is its parent and deletes it, so no pointer is kept here.
    new ExternalChangeWatch(window, book_, prompts_, [this](const QString& path) { OpenFile(path); });
    connect(&book_, &SubscriptionBook::filePathChanged, this, [this](const QString& path) {
        if (!path.isEmpty())
            recentFiles_->Add(path);
    });
}

QMenu* DocumentCommands::RecentFilesMenu() const
{
    return recentFiles_;
}

bool DocumentCommands::ConfirmDiscardingChanges()
{
    if (!book_.UpdatedData())
        return true;
    switch (prompts_.AskUnsavedChanges()) {
    case Prompts::UnsavedChoice::Save:
        // A save that fails or is cancelled counts as a no, so the caller stops and the changes
        // stay in the book.
        return SaveInPlace();
    case Prompts::UnsavedChoice::Discard:
        return true;
    case Prompts::UnsavedChoice::Cancel:
        break;
    }
    return false;
}

void DocumentCommands::Open()
{
    if (!ConfirmDiscardingChanges())
        return;
    emit working(true);
    const QString path = prompts_.OpenFileName(FileTypeGroup1::Text());
    if (path.isEmpty()) {
        emit working(false);
        return;
    }
    load(path);
}

void DocumentCommands::OpenFile(const QString& path)
{
    if (!ConfirmDiscardingChanges())
        return;
    emit working(true);
    load(path);
}

void DocumentCommands::load(const QString& path)
{
    const SubscriptionBook::LoadOutcome loaded = book_.Load(path);
    emit working(false);
    if (!loaded.error.isEmpty())
        prompts_.Message(tr("Error reading file: %1").arg(loaded.error));
    ReportUnreadable(prompts_, loaded.unreadable);
    emit fileLoaded();
}

bool DocumentCommands::Save()
{
    emit working(true);
    // The file last loaded or saved, so saving again keeps it where the open dialog finds it.
    const QString proposed = book_.FilePath().isEmpty() ? QStringLiteral("subs.txt") : book_.FilePath();
    const QString path = prompts_.SaveFileName(FileTypeGroup1::Text(), proposed);
    // The empty path is tested first, so a cancelled dialog does not lead on to the overwrite
    // question.
    if (path.isEmpty() || !mayOverwrite(path)) {
        emit working(false);
        return false;
    }
    return write(path);
}

bool DocumentCommands::SaveInPlace()
{
    if (book_.FilePath().isEmpty())
        return Save();
    emit working(true);
    if (!mayOverwrite(book_.FilePath())) {
        emit working(false);
        return false;
    }
    return write(book_.FilePath());
}

bool DocumentCommands::mayOverwrite(const QString& path)
{
    // QFileInfo compares the files meant, so another spelling of the current path still counts as
    // the current file.
    const bool overCurrentFile = !book_.FilePath().isEmpty() && QFileInfo(path) == QFileInfo(book_.FilePath());
    // The question comes only when both earlier tests fail to settle it; a different file passes
    // without one.
    return !overCurrentFile || !book_.FileChangedOnDisk() || prompts_.AskOverwriteChangedFile();
}

bool DocumentCommands::write(const QString& path)
{
    try {
        book_.Save(path);
    } catch (const std::exception& failure) {
        emit working(false);
        prompts_.Message(tr("Could not save file: ") + QString::fromUtf8(failure.what()));
        return false;
    }
    emit working(false);
    return true;
}
