#include "ReadCommandLine.h"

#include <QCoreApplication>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace ReadCommandLine {

QStringList args;

void CommandLineLoad()
{
#ifdef Q_OS_WIN
    args = SplitPreservingQuotes(QString::fromWCharArray(GetCommandLineW()));
#else
    // The shell has already split and unquoted the arguments; joining and splitting
    // them again would break a path with spaces.
    args = QCoreApplication::arguments();
#endif
    for (QString& element : args)
        element = StripQuotes(element);
}

QStringList SplitPreservingQuotes(const QString& text)
{
    QStringList result;
    QString current;
    bool insideQuotes = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('"')) {
            current.append(c);
            insideQuotes = !insideQuotes;
        } else if (c == QLatin1Char(' ') && !insideQuotes) {
            if (!current.isEmpty())
                result.append(current);
            current.clear();
        } else {
            current.append(c);
        }
    }
    if (!current.isEmpty())
        result.append(current);
    return result;
}

QString StripQuotes(const QString& text)
{
    QString result = text;
    if (result.startsWith(QLatin1Char('"')))
        result.remove(0, 1);
    if (result.endsWith(QLatin1Char('"')))
        result.chop(1);
    return result;
}

}  // namespace ReadCommandLine
