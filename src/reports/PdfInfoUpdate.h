#pragma once

#include <QByteArray>
#include <QString>

// The PDF writer cannot set a document's author. An incremental update adds it instead: a
// new document information dictionary (the writer's entries and the author), its entry in a
// new cross-reference section and a trailer that points to it and back to the file's own
// cross-reference table. Appended after the finished file, it leaves every byte of the file
// as it was, so the document needs no second pass.
namespace PdfInfoUpdate {

// The bytes to append to a file of `size` bytes that a single writer made with a classic
// cross-reference table. `head` holds at least its first bytes up to the end of its
// information dictionary, `tail` at least its trailer through the end of file. Throws
// std::runtime_error when they are not laid out so.
QByteArray WithAuthor(const QByteArray& head, const QByteArray& tail, qint64 size, const QString& author);

}  // namespace PdfInfoUpdate
