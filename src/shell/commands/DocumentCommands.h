#pragma once

#include <QObject>
#include <QString>

class Prompts;
class QMenu;
class QWidget;
class RecentFiles;
class SubscriptionBook;

// The data file of the book: opening one (chosen in the open dialog, named, or picked from the
// recent files), saving it, the question before unsaved changes would be lost, and the offer
// to load the file again when another program has changed it. While the file is worked on,
// `working` says so, for the window to show.
class DocumentCommands : public QObject {
    Q_OBJECT
public:
    // `window` is where the recent files' menu lives and whose activation brings up the offer
    // to load a changed file again.
    DocumentCommands(QWidget* window, SubscriptionBook& book, Prompts& prompts);

    // The "Open Recent" menu, whose entries open their file.
    QMenu* RecentFilesMenu() const;

    // Asks for a file and opens it.
    void Open();
    // Loading after the unsaved changes question, as every way of opening does.
    void OpenFile(const QString& path);
    // Asks where to, proposing the current file. False when the save was cancelled or failed.
    bool Save();
    // Writes the current file, or asks where to when there is none. False when the save was
    // cancelled or failed.
    bool SaveInPlace();
    // Asks before unsaved changes would be lost; false when the user cancels.
    bool ConfirmDiscardingChanges();

signals:
    void working(bool busy);
    // A load has ended, whether or not the file could be read.
    void fileLoaded();

private:
    void load(const QString& path);
    // Another program's changes to the current file are not overwritten unasked.
    bool mayOverwrite(const QString& path);
    bool write(const QString& path);

    SubscriptionBook& book_;
    Prompts& prompts_;
    RecentFiles* recentFiles_;
};
