/*
 * Asks, writes and reports in that order; a cancelled dialog and a writer's std::exception both
 * reach the caller as an empty path.
 */
#include "ExportFlow.h"

#include "Prompts.h"

#include <exception>

QString ExportFlow::Run(const QString& proposedName, const Write& write)
{
    const QString path = prompts_.SaveFileName(type_, proposedName);
    if (path.isEmpty())
        return path;
    QString written;
    try {
        written = write(path);
    } catch (const std::exception& failure) {
        prompts_.Message(couldNot_ + QString::fromUtf8(failure.what()));
        return QString();
    }
    if (!written.isEmpty())
        prompts_.Message(written);
    return path;
}
