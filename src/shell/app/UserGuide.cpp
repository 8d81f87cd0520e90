#include "UserGuide.h"

#include "UserGuideLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace UserGuide {

QString Location()
{
    // Installed for everyone, installed beside the program under another prefix, or built.
    const QString candidates[] = {
        QString::fromUtf8(UserGuideLocation::InstalledGuide),
        QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromUtf8(UserGuideLocation::GuideBesideProgram)),
        QString::fromUtf8(UserGuideLocation::BuildTreeGuide)};
    for (const QString& candidate : candidates)
        if (QFileInfo::exists(candidate))
            return QFileInfo(candidate).absoluteFilePath();
    return {};
}

}  // namespace UserGuide
