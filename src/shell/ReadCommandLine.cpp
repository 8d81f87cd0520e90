/*
 * Turns the command line into an Outcome: open the window with these args, or end with an exit
 * code and a text. ProcessCommandLine gathers the elements, Parse judges them without printing or
 * ending the program, and Print writes an outcome's texts. CommandLineLoad runs the first two and
 * keeps the resulting args in a global list, which is empty until then.
 */
#include "ReadCommandLine.h"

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

void write(const QString& text, bool isError)
{
    // Print passes both texts even when one is unused; without this check an unused one could open
    // an empty message box on Windows.
    if (text.isEmpty())
        return;
#ifdef Q_OS_WIN
    // Started from the desktop, a program of the window subsystem has no standard streams.
    const HANDLE handle = GetStdHandle(isError ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        QMessageBox box(isError ? QMessageBox::Warning : QMessageBox::Information,
                        QCoreApplication::applicationName(), text);
        // Keeps angle brackets, say from a mistyped option, from being taken for markup.
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return;
    }
#endif
    std::FILE* stream = isError ? stderr : stdout;
    // fputs adds no line end, so a text has to bring its own.
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

}  // namespace

Outcome Parse(const QStringList& commandLine)
{
    Outcome outcome;
    if (commandLine.isEmpty())
        return outcome;  // not even a program name: nothing was asked for

    QCommandLineParser parser;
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
    parser.addPositionalArgument(QStringLiteral("file"), tr("The data file to open."), QStringLiteral("[file]"));

    // parse only reports a bad option, where process would print and exit by itself. A wrong
    // command line gives exit code 2; help and version give 0.
    if (!parser.parse(commandLine))
        return ending(2, QString(), parser.errorText() + QStringLiteral("\n\n") + parser.helpText());
    // Help is looked at first, so it wins when the version is asked for too.
    if (parser.isSet(help))
        return ending(0, parser.helpText(), QString());
    if (parser.isSet(version)) {
        return ending(0,
                      QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion() +
                          QLatin1Char('\n'),
                      QString());
    }
    // The program name stays at index 0, and the files follow from index 1.
    outcome.args = QStringList{commandLine.constFirst()} + parser.positionalArguments();
    return outcome;
}

QStringList ProcessCommandLine()
{
#ifdef Q_OS_WIN
    QStringList elements = SplitPreservingQuotes(QString::fromWCharArray(GetCommandLineW()));
#else
    // The shell has already split and unquoted the arguments; joining and splitting
    // them again would break a path with spaces.
    QStringList elements = QCoreApplication::arguments();
#endif
    // Quotes go only now because the split needs them: app "C:\My Data\a.msd" yields two elements,
    // the second with its space but without its quotes.
    for (QString& element : elements)
        element = StripQuotes(element);
    return elements;
}

void CommandLineLoad()
{
    args = Parse(ProcessCommandLine()).args;
}

void Print(const Outcome& outcome)
{
    write(outcome.standardOutput, false);
    write(outcome.standardError, true);
}

// A quote flips insideQuotes and stays in the element; a space outside quotes ends the element.
// Runs of spaces give no empty elements, and an unclosed quote takes in the rest of the text.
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

// Takes off at most one quote at each end. A lone quote gives an empty string, since the second
// test sees only what the first has left.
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
