#pragma once

#include <QString>

// A file type offered by the file dialogs: its name and its one extension.
struct FileType {
    QString name;
    QString extension;  // with the dot, e.g. ".msd"

    // "Name (*.ext)", the form a file dialog's filter takes.
    QString filter() const { return name + QStringLiteral(" (*") + extension + QLatin1Char(')'); }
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
