#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

// Files a test reads back or lays out beforehand.
namespace TestFiles {

// Empty when the file cannot be read.
inline QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

}  // namespace TestFiles
