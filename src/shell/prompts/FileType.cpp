/*
 * Builds the filter strings a file dialog offers, finds the type that belongs to the filter
 * picked, and proposes a file name; each type is a static made on first use and shared from then
 * on.
 */
#include "FileType.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString FileType::filters() const
{
    QString offered = filter();
    for (const FileType& alternative : alternatives)
        offered += QStringLiteral(";;") + alternative.filter();
    return offered + QStringLiteral(";;") + QCoreApplication::translate("FileType", "All files (*)");
}

// Null means the chosen text is no type's filter, as with the all-files entry. Otherwise the
// pointer is to this type itself or to one of its alternatives, not to a copy.
const FileType* FileType::withFilter(const QString& chosen) const
{
    if (filter() == chosen)
        return this;
    for (const FileType& alternative : alternatives)
        if (alternative.filter() == chosen)
            return &alternative;
    return nullptr;
}

QString FileType::proposedBeside(const QString& dataFile) const
{
    if (dataFile.isEmpty())
        return QStringLiteral("subs") + extension;
    const QFileInfo data(dataFile);
    // Only the last suffix is replaced: with ".pdf", "/data/home.old.msd" gives
    // "/data/home.old.pdf". The extension brings its own dot.
    return data.dir().filePath(data.completeBaseName() + extension);
}

namespace FileTypeGroup1 {
const FileType& Text()
{
    static const FileType type{QStringLiteral("RoVivezuvazore Data"), QStringLiteral(".msd")};
    return type;
}
}  // namespace FileTypeGroup1

namespace FileTypeGroup2 {
const FileType& Excel()
{
    static const FileType type{QStringLiteral("Excel"), QStringLiteral(".xlsx")};
    return type;
}
}  // namespace FileTypeGroup2

namespace FileTypeGroup3 {
const FileType& MyPDF()
{
    static const FileType type{QStringLiteral("PDF"), QStringLiteral(".pdf")};
    return type;
}
}  // namespace FileTypeGroup3

namespace FileTypeGroup4 {
const FileType& Calendar()
{
    static const FileType type{QStringLiteral("iCalendar"), QStringLiteral(".ics")};
    return type;
}
}  // namespace FileTypeGroup4

namespace FileTypeGroup5 {
const FileType& Csv()
{
    static const FileType type{QStringLiteral("CSV"), QStringLiteral(".csv")};
    return type;
}
}  // namespace FileTypeGroup5
