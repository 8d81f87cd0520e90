#pragma once

#include <QString>

#include <vector>

// A file type offered by the file dialogs: its name and its one extension.
struct FileType {
    QString name;
    QString extension;  // with the dot, e.g. ".msd"
    // Further types the same dialog offers after this one, such as SVG beside PNG.
    std::vector<FileType> alternatives = {};

    // "Name (*.ext)", the form a file dialog's filter takes.
    QString filter() const { return name + QStringLiteral(" (*") + extension + QLatin1Char(')'); }
    // What a file dialog offers: this type, its alternatives, and every file besides, so that
    // a file saved under another extension can still be found.
    QString filters() const;
    // Where an export of this type is proposed: beside the data file, with its base name,
    // or "subs" with this extension when there is no data file yet.
    QString proposedBeside(const QString& dataFile) const;
    // This type or the alternative whose filter() it is; nothing for any other.
    const FileType* withFilter(const QString& filter) const;
};

namespace FileTypeGroup1 {
const FileType& Text();
}
namespace FileTypeGroup2 {
const FileType& Excel();
}
namespace FileTypeGroup3 {
const FileType& MyPDF();
}
namespace FileTypeGroup4 {
const FileType& Calendar();
}
namespace FileTypeGroup5 {
const FileType& Csv();
}
