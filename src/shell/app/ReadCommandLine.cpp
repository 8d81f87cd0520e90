#include "ReadCommandLine.h"

#include "DueMark.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

#ifdef Q_OS_WIN
#include <QMessageBox>
#include <windows.h>
#endif

namespace ReadCommandLine {

QStringList args;

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("ReadCommandLine", text);
}

Outcome ending(int exitCode, const QString& standardOutput, const QString& standardError)
{
    Outcome outcome;
    outcome.openWindow = false;
    outcome.exitCode = exitCode;
    outcome.standardOutput = standardOutput;
    outcome.standardError = standardError;
    return outcome;
}

Outcome refusal(const QString& error, const QCommandLineParser& parser)
{
    return ending(2, QString(), error + QStringLiteral("\n\n") + parser.helpText());
}

// The options the application object takes for the window system. They are known here only so
// that the command line can be read before that object exists; they stay in argv for it, and
// the help does not list them.
void addWindowSystemOptions(QCommandLineParser& parser)
{
    auto addHidden = [&parser](const char* name, const QString& valueName) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), valueName);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    };
    // "-platform offscreen" or "-style=fusion".
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                             "qwindowicon", "qwindowtitle", "session", "display", "geometry", "style", "stylesheet"})
        addHidden(name, QStringLiteral("value"));
    for (const char* name : {"reverse", "widgetcount"})
        addHidden(name, QString());
}

void write(const QString& text, bool isError)
{
    if (text.isEmpty())
        return;
#ifdef Q_OS_WIN
    // Started from the desktop, a program of the window subsystem has no standard streams.
    const HANDLE handle = GetStdHandle(isError ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        QMessageBox box(isError ? QMessageBox::Warning : QMessageBox::Information,
                        QCoreApplication::applicationName(), text);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return;
    }
#endif
    std::FILE* stream = isError ? stderr : stdout;
    // A NUL from a hand-edited file would end a C string and drop the lines after it.
    const QByteArray bytes = QString(text).replace(QChar(u'\0'), QChar::ReplacementCharacter).toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

}  // namespace

Outcome Parse(const QStringList& commandLine)
{
    Outcome outcome;
    if (commandLine.isEmpty())
        return outcome;  // not even a program name: nothing was asked for

    QCommandLineParser parser;
    // Qt's own way: "-platform" is one option, not "-p -l -a ...".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(tr("Keeps track of recurring payments."));
    // Not addHelpOption(): its --help-all promises Qt's own options, which this text lacks.
    const QCommandLineOption help(QStringList{
#ifdef Q_OS_WIN
                                      QStringLiteral("?"),
#endif
                                      QStringLiteral("h"), QStringLiteral("help")},
                                  tr("Displays help on commandline options."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption remind(QStringLiteral("remind"),
                                    tr("Lists the file's payments due soon or overdue in a desktop "
                                       "notification and on the standard output, without a window."));
    parser.addOption(remind);
    const QCommandLineOption days(QStringLiteral("days"),
                                  tr("With --remind: how many days ahead count as due soon, from 0 to "
                                     "%1 (when not given, those chosen in the window, %2 unless changed). "
                                     "Several lead times, such as \"7,3,1,0\", each show a payment once.")
                                      .arg(DueMark::MostDueSoonDays)
                                      .arg(DueMark::DefaultDueSoonDays),
                                  QStringLiteral("N"));
    parser.addOption(days);
    parser.addPositionalArgument(QStringLiteral("file"), tr("The data file to open, or to remind of with --remind."),
                                 QStringLiteral("[file]"));
    addWindowSystemOptions(parser);

    // The options parser goes on past an unknown option, so it knows whether --remind is there.
    if (!parser.parse(commandLine))
        return refusal(parser.errorText(), parser);
    if (parser.isSet(help))
        return ending(0, parser.helpText(), QString());
    if (parser.isSet(version)) {
        return ending(0,
                      QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion() +
                          QLatin1Char('\n'),
                      QString());
    }
    const QStringList files = parser.positionalArguments();
    if (parser.isSet(remind)) {
        RemindRequest request;
        if (parser.isSet(days)) {
            const std::optional<LeadTimes> read = LeadTimes::Read(parser.value(days).toStdString());
            if (!read)
                return refusal(tr("'--days' takes whole numbers from 0 to %1, separated by commas, not '%2'.")
                                   .arg(DueMark::MostDueSoonDays)
                                   .arg(parser.value(days)),
                               parser);
            request.leadTimes = *read;
        }
        if (files.size() != 1)
            return refusal(tr("'--remind' takes one data file."), parser);
        request.file = files.constFirst();
        outcome.openWindow = false;
        outcome.remind = request;
        return outcome;
    }
    if (parser.isSet(days))
        return refusal(tr("'--days' goes with '--remind'."), parser);
    outcome.args = QStringList{commandLine.constFirst()} + files;
    return outcome;
}

QStringList ProcessCommandLine()
{
#ifdef Q_OS_WIN
    QStringList elements = SplitPreservingQuotes(QString::fromWCharArray(GetCommandLineW()));
    for (QString& element : elements)
        element = StripQuotes(element);
    return elements;
#else
    // The shell has already split and unquoted the arguments: a quote still in one is part
    // of the file's name, and joining and splitting them again would break a path with spaces.
    return QCoreApplication::arguments();
#endif
}

Outcome CommandLineLoad()
{
    const Outcome outcome = Parse(ProcessCommandLine());
    args = outcome.args;
    return outcome;
}

void Print(const Outcome& outcome)
{
    write(outcome.standardOutput, false);
    write(outcome.standardError, true);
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
