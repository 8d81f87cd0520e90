#pragma once

#include <QString>

#include <functional>

class QFile;

// The one way SafeWrite puts what it wrote on the disk, so a test can see the order of a
// write's steps and make a sync fail.
namespace DiskSync {

enum class Step { FileData, FolderEntries };

// Puts the bytes written to the open file on the disk; the system's reason when that fails,
// empty when they are there.
QString File(QFile& file);
// Puts a folder's entries on the disk, so a rename into it survives a power cut. Best effort:
// the file is in place by then, so a failure here changes nothing.
void Folder(const QString& folder);

// For tests: `standIn` runs instead of the system's calls, with the step and the path of the
// file or folder. What it returns for FileData is the reason that sync failed (empty: it did
// not). An empty function brings the system's calls back.
using StandIn = std::function<QString(Step step, const QString& path)>;
void ReplaceForTests(StandIn standIn);

}  // namespace DiskSync
