/*
 * Builds the path of the state folder from the environment, or under the home folder without it;
 * the folder is not created here.
 */
#include "StateFolder.h"

#include <QDir>

QString StateFolder()
{
    const QString name = QStringLiteral("vantrell-subscriptions");
#ifdef Q_OS_WIN
    const QString local = qEnvironmentVariable("LOCALAPPDATA");
    return QDir(local.isEmpty() ? QDir::homePath() + QStringLiteral("/AppData/Local") : local).filePath(name);
#else
    // XDG has a relative path ignored, as if unset.
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // An unset variable reads as empty, which is not absolute either.
    const QString base = QDir::isAbsolutePath(state) ? state : QDir::homePath() + QStringLiteral("/.local/state");
    return QDir(base).filePath(name);
#endif
}
