#pragma once

#include <QCoreApplication>
#include <QString>

// The program's name and version as the information windows show them.
namespace ProgramIdentity {

// The executable's file name without its extension: "/opt/Tracker.exe" gives "Tracker".
QString ProgramName(const QString& executablePath = QCoreApplication::applicationFilePath());

// The first three numbers of a version: "3.0.2.0" gives "3.0.2".
QString ShortVersion(const QString& version = QCoreApplication::applicationVersion());

}
