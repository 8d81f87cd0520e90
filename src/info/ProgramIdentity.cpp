/*
 * Cuts the display name from a path and the short version from a version text.
 */
#include "ProgramIdentity.h"

#include <QFileInfo>
#include <QVersionNumber>

namespace ProgramIdentity {

QString ProgramName(const QString& executablePath)
{
    return QFileInfo(executablePath).completeBaseName();
}

QString ShortVersion(const QString& version)
{
    const QVersionNumber number = QVersionNumber::fromString(version);
    // Parts a version lacks count as zero: "3.1" gives "3.1.0".
    return QStringLiteral("%1.%2.%3").arg(number.majorVersion()).arg(number.minorVersion()).arg(number.microVersion());
}

}
