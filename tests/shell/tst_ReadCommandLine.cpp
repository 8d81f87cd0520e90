/*
 * Checks how a command line is read, on two levels: ReadCommandLine::Parse is called in this
 * process and its Outcome compared, and the built program is started through QProcess and its exit
 * code and streams compared. The rows of addEndingRows feed both levels, so a difference between
 * the decision and the program's behaviour shows up. Their expected streams are anchored regular
 * expressions, checked by verifyMatches. Processes run in the environment made by
 * programEnvironment, which takes the display variables away; a test that wants a platform puts it
 * in afterwards. Splitting and unquoting are tested apart, on plain strings.
 */
#include "ReadCommandLine.h"
#include "VantrellSubscriptions.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A sentence of the help text, wherever the parser wraps it.
QString words(const QString& sentence)
{
    // Each word is escaped, so the full stop after "window" matches a full stop and not any
    // character. The joint \s+ takes a single space as well as a line break with the next line's
    // indent, so "due soon" is found even when the text wraps between the two words.
    QStringList escaped;
    for (const QString& word : sentence.split(' '))
        escaped.append(QRegularExpression::escape(word));
    return escaped.join(QStringLiteral("\\s+"));
}

// Whole-stream patterns: the help text, the version line, a refused option and its usage.
const QString helpText =
    QStringLiteral(R"(^Usage: [^\n]+ \[options\] \[file\]\nKeeps track of recurring payments\.\n\n)"
                   R"(Options:\n  (-\?, )?-h, --help +Displays help on commandline options\.\n)"
                   R"(  -v, --version +Displays version information\.\n)"
                   R"(  --remind +)")
    + words("Lists the file's payments due soon or overdue in a desktop notification and on the standard "
            "output, without a window.")
    + QStringLiteral(R"(\n  --days <N> +)")
    + words("With --remind: how many days ahead count as due soon, from 0 to 366 (when not given, those "
            "chosen in the window, 3 unless changed). Several lead times, such as \"7,3,1,0\", each show a "
            "payment once.")
    + QStringLiteral(R"(\n\nArguments:\n  file +)") + words("The data file to open, or to remind of with --remind.")
    + QStringLiteral(R"(\n$)");
// The version is escaped because its dots would otherwise match any character, and a wrong version
// could pass.
const QString versionLine =
    QStringLiteral("^Vantrell Subscriptions ") + QRegularExpression::escape(QStringLiteral(VANTRELL_VERSION)) + "\\n$";
// The anchors matter: an empty pattern would be found in any text, so output that should not be
// there would go unnoticed.
const QString nothing = QStringLiteral("^$");

// The pattern for the error stream of a refused command line: the message taken literally, a blank
// line, then the whole help text.
QString refused(const QString& error)
{
    // mid(1) drops the "^" that helpText begins with. Left in the middle of the joined pattern it
    // could never match, since the expression is not in multiline mode.
    return "^" + QRegularExpression::escape(error) + "\\n\\n" + helpText.mid(1);
}

// The command lines that end the program before any window: the same rows for the
// decision in this process and for the built program, which answers them all with no display.
void addEndingRows()
{
    // The columns must be declared before the first row, and each row streams its values in this
    // order and with these types. The two test functions fetch them by these names.
    QTest::addColumn<QStringList>("arguments");  // after the program's name
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("standardOutput");  // a pattern for the whole stream
    QTest::addColumn<QString>("standardError");
    // Help and version requests end with exit code 0 and write to standard output alone; refused
    // command lines end with 2 and write to standard error alone.
    QTest::newRow("--help") << QStringList{"--help"} << 0 << helpText << nothing;
    QTest::newRow("-h") << QStringList{"-h"} << 0 << helpText << nothing;
    // A file name earlier on the line does not turn the request for help into opening the file.
    QTest::newRow("help before a file") << QStringList{"subs.msd", "--help"} << 0 << helpText << nothing;
    QTest::newRow("--version") << QStringList{"--version"} << 0 << versionLine << nothing;
    QTest::newRow("-v") << QStringList{"-v"} << 0 << versionLine << nothing;
    QTest::newRow("version after a file") << QStringList{"subs.msd", "-v"} << 0 << versionLine << nothing;
    QTest::newRow("unknown long option")
        << QStringList{"--bogus"} << 2 << nothing << refused("Unknown option 'bogus'.");
    QTest::newRow("unknown short option") << QStringList{"-x", "subs.msd"} << 2 << nothing
                                          << refused("Unknown option 'x'.");
    // The refusal wins over the help request even though --help comes first, so the options are
    // checked as a whole before any of them is answered.
    QTest::newRow("unknown option beside --help")
        << QStringList{"--help", "--bogus"} << 2 << nothing << refused("Unknown option 'bogus'.");
    // Qt's own parser can offer --help-all beside --help. Here it is refused like any unknown
    // option, and helpText accordingly has no line for it.
    QTest::newRow("--help-all is not offered")
        << QStringList{"--help-all"} << 2 << nothing << refused("Unknown option 'help-all'.");
    QTest::newRow("a value for --version") << QStringList{"--version=3"} << 2 << nothing
                                           << refused("Unexpected value after '--version'.");

    // Help also wins over a reminder that is complete in itself, with its one data file given.
    QTest::newRow("help beside --remind") << QStringList{"--remind", "subs.msd", "--help"} << 0 << helpText
                                          << nothing;
    // A reminder needs exactly one file: none and two are refused with the same message. Without
    // --remind, extra files are accepted, as the rows for opening the window show.
    QTest::newRow("--remind without a file") << QStringList{"--remind"} << 2 << nothing
                                             << refused("'--remind' takes one data file.");
    QTest::newRow("--remind with two files") << QStringList{"--remind", "a.msd", "b.msd"} << 2 << nothing
                                             << refused("'--remind' takes one data file.");
    QTest::newRow("a value for --remind") << QStringList{"--remind=yes", "subs.msd"} << 2 << nothing
                                          << refused("Unexpected value after '--remind'.");
    QTest::newRow("--remind beside an unknown option")
        << QStringList{"--remind", "--bogus", "subs.msd"} << 2 << nothing << refused("Unknown option 'bogus'.");
    // The number and the file are both fine here; it is the missing --remind alone that makes the
    // line an error.
    QTest::newRow("--days without --remind") << QStringList{"--days", "7", "subs.msd"} << 2 << nothing
                                             << refused("'--days' goes with '--remind'.");
    // --days has to come last in this row. With the file after it, "subs.msd" would be taken as
    // its value and a different error would follow.
    QTest::newRow("--days without its number") << QStringList{"subs.msd", "--remind", "--days"} << 2 << nothing
                                               << refused("Missing value after '--days'.");
    // Values that --days must refuse. 367 is one above the upper limit, and 100000000000 does not
    // fit a 32-bit integer, so it must be refused and not wrap into range. One bad element spoils
    // a list: in "7, 400" the 7 alone would be accepted.
    const struct {
        const char* row;
        const char* value;
    } badDays[] = {{"--days beyond a leap year", "367"}, {"--days far beyond", "100000000000"},
                   {"--days negative", "-1"},             {"--days with a sign", "+3"},
                   {"--days a fraction", "2.5"},          {"--days a word", "soon"},
                   {"--days empty", ""},                  {"--days a list with a word", "7,3,soon"},
                   {"--days a list beyond a leap year", "7, 400"}, {"--days commas only", ",,"}};
    // The value is joined to the option with "=", so that "-1" is not read as an option and the
    // empty value still arrives as a value. The message quotes the value as it was typed, the
    // whole list included.
    for (const auto& bad : badDays) {
        QTest::newRow(bad.row) << QStringList{"--remind", QStringLiteral("--days=") + bad.value, "subs.msd"} << 2
                               << nothing
                               << refused(QStringLiteral("'--days' takes whole numbers from 0 to 366, separated by "
                                                         "commas, not '%1'.")
                                              .arg(bad.value));
    }

    // The window system's options are left for the application object, which a display-less
    // run never reaches.
    QTest::newRow("a window-system option beside --version")
        << QStringList{"-platform", "xcb", "--version"} << 0 << versionLine << nothing;
    // One option carries its value after "=" and the other has none; neither may swallow the -h
    // that follows.
    QTest::newRow("window-system options beside --help")
        << QStringList{"-style=fusion", "-reverse", "-h"} << 0 << helpText << nothing;
    // Passing over the window system's options must not go so far that other unknown options slip
    // through with them.
    QTest::newRow("a window-system option beside an unknown one")
        << QStringList{"-style", "fusion", "--bogus", "subs.msd"} << 2 << nothing << refused("Unknown option 'bogus'.");
}

// The built program's surroundings: a bare terminal's, with no display at all.
QProcessEnvironment programEnvironment(const QString& runtimeFolder)
{
    // Starting from the tester's own environment keeps what the program may need to run, such as
    // the path to its libraries. QT_QPA_PLATFORM is removed too, because a test run often sets it
    // to "offscreen" and the program would inherit that.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* display : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(display);
    // Qt warns on the error stream when this is missing; the test owns that stream.
    if (!environment.contains("XDG_RUNTIME_DIR"))
        environment.insert("XDG_RUNTIME_DIR", runtimeFolder);
    return environment;
}

// A failing QVERIFY returns from this helper only, not from the test that called it. The test is
// still marked as failed, but its next lines run, so the error stream is checked even after the
// output stream did not match.
void verifyMatches(const QString& text, const QString& pattern)
{
    const QRegularExpression expression(pattern, QRegularExpression::DotMatchesEverythingOption);
    // A broken pattern never matches, so without this check a mistake in the pattern would look
    // like a wrong text.
    QVERIFY(expression.isValid());
    QVERIFY2(expression.match(text).hasMatch(), qPrintable("\"" + text + "\" does not match " + pattern));
}

}  // namespace

// Qt Test finds the private slots by name and runs a slot once for each row that its namesake
// ending in _data has added. A slot and its data function must therefore be renamed together.
class TestReadCommandLine : public QObject {
    Q_OBJECT
private slots:
    void commandLinesThatEnd_data();
    void commandLinesThatEnd();
    void commandLinesThatOpenTheWindow_data();
    void commandLinesThatOpenTheWindow();
    void commandLinesThatRemind_data();
    void commandLinesThatRemind();
    void theProgramEndsWithoutAWindow_data();
    void theProgramEndsWithoutAWindow();
    void withoutADisplayTheProgramSaysSo_data();
    void withoutADisplayTheProgramSaysSo();
    void headlessPlatformsNeedNoDisplay_data();
    void headlessPlatformsNeedNoDisplay();
    void quotesInAFileNameAreKept_data();
    void quotesInAFileNameAreKept();
    void splitAndStrip_data();
    void splitAndStrip();
    void stripQuotes_data();
    void stripQuotes();
};

// The rows are the ones used for the built program as well, so a new row is tested on both levels.
void TestReadCommandLine::commandLinesThatEnd_data()
{
    addEndingRows();
}

void TestReadCommandLine::commandLinesThatEnd()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, standardOutput);
    QFETCH(QString, standardError);
    // The rows leave out the program's name, and Parse expects it as the first element, as in
    // argv.
    const ReadCommandLine::Outcome outcome = ReadCommandLine::Parse(QStringList{"app"} + arguments);
    QVERIFY(!outcome.openWindow);
    QCOMPARE(outcome.exitCode, exitCode);
    verifyMatches(outcome.standardOutput, standardOutput);
    verifyMatches(outcome.standardError, standardError);
    // An ending command line hands nothing on: no arguments for a window and no reminder, even in
    // rows such as "--remind subs.msd --help" that name a file.
    QCOMPARE(outcome.args, QStringList());
    QVERIFY(!outcome.remind);
}

void TestReadCommandLine::commandLinesThatOpenTheWindow_data()
{
    // Unlike the other tables this one holds the program's name too, so that a list without even
    // that can be tested.
    QTest::addColumn<QStringList>("commandLine");
    QTest::addColumn<QStringList>("args");  // what the window reads: the program, then the file
    QTest::newRow("no file") << QStringList{"app"} << QStringList{"app"};
    QTest::newRow("a file") << QStringList{"app", "subs.msd"} << QStringList{"app", "subs.msd"};
    QTest::newRow("a path with spaces") << QStringList{"/usr/bin/app", "/home/me/My Data/subs.msd"}
                                        << QStringList{"/usr/bin/app", "/home/me/My Data/subs.msd"};
    QTest::newRow("extra files follow the first")
        << QStringList{"app", "a.msd", "b.msd"} << QStringList{"app", "a.msd", "b.msd"};
    // The "--" itself is taken out; what follows it is kept as a file despite its dash.
    QTest::newRow("a file that looks like an option, after --")
        << QStringList{"app", "--", "-odd.msd"} << QStringList{"app", "-odd.msd"};
    QTest::newRow("a lone dash is a file") << QStringList{"app", "-"} << QStringList{"app", "-"};
    QTest::newRow("nothing at all") << QStringList{} << QStringList{};
    // "offscreen" is the value of -platform and goes with it, while -style=fusion and -reverse are
    // one element each. What remains is the program and its file.
    QTest::newRow("the window system's options are passed over")
        << QStringList{"app", "-platform", "offscreen", "subs.msd", "-style=fusion", "-reverse"}
        << QStringList{"app", "subs.msd"};
    // The value here looks just like a data file. Only a reader that knows -qwindowtitle takes a
    // value passes over both and opens subs.msd.
    QTest::newRow("a window-system option's value is not the file")
        << QStringList{"app", "-qwindowtitle", "title.msd", "subs.msd"} << QStringList{"app", "subs.msd"};
}

void TestReadCommandLine::commandLinesThatOpenTheWindow()
{
    QFETCH(QStringList, commandLine);
    QFETCH(QStringList, args);
    const ReadCommandLine::Outcome outcome = ReadCommandLine::Parse(commandLine);
    QVERIFY(outcome.openWindow);
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.standardOutput, QString());
    QCOMPARE(outcome.standardError, QString());
    QCOMPARE(outcome.args, args);
    QVERIFY(!outcome.remind);
}

void TestReadCommandLine::commandLinesThatRemind_data()
{
    // The last column is the text of the lead times, or the words "the window's" when the command
    // line gives none and the outcome leaves them unset.
    QTest::addColumn<QStringList>("arguments");  // after the program's name
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("leadTimes");
    QTest::newRow("the window's unless told") << QStringList{"--remind", "subs.msd"} << "subs.msd" << "the window's";
    QTest::newRow("the file first") << QStringList{"subs.msd", "--remind"} << "subs.msd" << "the window's";
    QTest::newRow("--days N") << QStringList{"--remind", "--days", "7", "subs.msd"} << "subs.msd" << "7";
    QTest::newRow("--days=N after the file") << QStringList{"--remind", "subs.msd", "--days=14"} << "subs.msd" << "14";
    QTest::newRow("today only") << QStringList{"--remind", "--days", "0", "subs.msd"} << "subs.msd" << "0";
    QTest::newRow("a leap year ahead") << QStringList{"--remind", "--days", "366", "subs.msd"} << "subs.msd" << "366";
    QTest::newRow("leading zeros") << QStringList{"--remind", "--days", "007", "subs.msd"} << "subs.msd" << "7";
    // A repeated option replaces the earlier one and does not add to it: 1 and then 5 gives "5",
    // not "5, 1".
    QTest::newRow("the last --days counts")
        << QStringList{"--remind", "--days", "1", "--days", "5", "subs.msd"} << "subs.msd" << "5";
    // The order typed does not matter, as the text lists the longest lead time first: "0,1,7,3"
    // becomes "7, 3, 1, 0".
    QTest::newRow("several lead times") << QStringList{"--remind", "--days", "0,1,7,3", "subs.msd"} << "subs.msd"
                                        << "7, 3, 1, 0";
    QTest::newRow("several, with blanks") << QStringList{"--remind", "--days= 7, 3 ", "subs.msd"} << "subs.msd"
                                          << "7, 3";
    QTest::newRow("a path with spaces") << QStringList{"--remind", "/home/me/My Data/subs.msd"}
                                        << "/home/me/My Data/subs.msd" << "the window's";
    // After "--" even the name of a real option is a file, so this line is not refused for a
    // missing value.
    QTest::newRow("a file that looks like an option, after --")
        << QStringList{"--remind", "--", "--days"} << "--days" << "the window's";
    QTest::newRow("beside a window-system option")
        << QStringList{"-platform", "offscreen", "--remind", "subs.msd"} << "subs.msd" << "the window's";
}

void TestReadCommandLine::commandLinesThatRemind()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QFETCH(QString, leadTimes);
    const ReadCommandLine::Outcome outcome = ReadCommandLine::Parse(QStringList{"app"} + arguments);
    QVERIFY(!outcome.openWindow);
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.standardOutput, QString());
    QCOMPARE(outcome.standardError, QString());
    // This has to come before the next two lines, which read through outcome.remind; on failure
    // QVERIFY leaves the function before they run.
    QVERIFY(outcome.remind);
    QCOMPARE(outcome.remind->file, file);
    QCOMPARE(outcome.remind->leadTimes ? QString::fromStdString(outcome.remind->leadTimes->Text()) : "the window's",
             leadTimes);
}

void TestReadCommandLine::theProgramEndsWithoutAWindow_data()
{
    addEndingRows();
}

// The built program: had it opened its window, it would still be running.
void TestReadCommandLine::theProgramEndsWithoutAWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, standardOutput);
    QFETCH(QString, standardError);
    QProcess program;
    // The folder stands in for XDG_RUNTIME_DIR when that is not set. It is deleted when this
    // object goes, so it must last as long as the process runs.
    const QTemporaryDir runtime;
    program.setProcessEnvironment(programEnvironment(runtime.path()));
    program.start(QStringLiteral(VANTRELL_PROGRAM), arguments);
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    // The limit is in milliseconds. A process still running then is killed and waited for, so that
    // none is left behind before the test fails.
    if (!program.waitForFinished(20000)) {
        program.kill();
        program.waitForFinished();
        QFAIL("the program opened its window");
    }
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    verifyMatches(QString::fromLocal8Bit(program.readAllStandardOutput()), standardOutput);
    verifyMatches(QString::fromLocal8Bit(program.readAllStandardError()), standardError);
}

void TestReadCommandLine::withoutADisplayTheProgramSaysSo_data()
{
    // The rows ask for a display in different ways: not at all, by the variable or by the
    // -platform option. They all expect the same message and exit code.
    QTest::addColumn<QString>("platform");  // QT_QPA_PLATFORM; empty: not set
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("nothing set") << "" << QStringList{};
    // The test makes no such file, yet the expected error speaks of the display alone.
    QTest::newRow("a data file to open") << "" << QStringList{"subs.msd"};
    QTest::newRow("X11 asked for") << "xcb" << QStringList{};
    QTest::newRow("-platform xcb") << "" << QStringList{"-platform", "xcb"};
    QTest::newRow("Wayland asked for") << "wayland" << QStringList{};
    // Qt reads the variable as a list separated by semicolons and tries the platforms in turn;
    // neither is available here.
    QTest::newRow("Wayland, else X11") << "wayland;xcb" << QStringList{};
}

// Qt's own ending is an abort (exit code 134) with advice to reinstall the program.
void TestReadCommandLine::withoutADisplayTheProgramSaysSo()
{
    QFETCH(QString, platform);
    QFETCH(QStringList, arguments);
    const QTemporaryDir runtime;
    // The order matters: programEnvironment removes QT_QPA_PLATFORM, so the row's value can be put
    // in only afterwards.
    QProcessEnvironment environment = programEnvironment(runtime.path());
    if (!platform.isEmpty())
        environment.insert("QT_QPA_PLATFORM", platform);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VANTRELL_PROGRAM), arguments);
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    if (!program.waitForFinished(20000)) {
        program.kill();
        program.waitForFinished();
        QFAIL("the program found a display");
    }
    // The stream is compared whole and byte for byte, so a single extra warning from Qt fails the
    // test. Exit code 1 sets this ending apart from a refused command line, which gives 2.
    QCOMPARE(program.readAllStandardError(),
             QByteArray("No display: start it from a desktop session, or with xvfb-run.\n"));
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
}

void TestReadCommandLine::headlessPlatformsNeedNoDisplay_data()
{
    QTest::addColumn<QString>("platform");  // QT_QPA_PLATFORM; empty: not set
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("QT_QPA_PLATFORM=offscreen") << "offscreen" << QStringList{};
    QTest::newRow("-platform offscreen") << "" << QStringList{"-platform", "offscreen"};
    // The variable alone would end in the message about the missing display; the window can open
    // only if the option wins.
    QTest::newRow("-platform over QT_QPA_PLATFORM") << "xcb" << QStringList{"-platform", "offscreen"};
}

// The window opens, so the program is still running a while later.
void TestReadCommandLine::headlessPlatformsNeedNoDisplay()
{
    QFETCH(QString, platform);
    QFETCH(QStringList, arguments);
    const QTemporaryDir runtime;
    QProcessEnvironment environment = programEnvironment(runtime.path());
    if (!platform.isEmpty())
        environment.insert("QT_QPA_PLATFORM", platform);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VANTRELL_PROGRAM), arguments);
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    // Here a timeout is the good result, the reverse of the tests above. The process is stopped
    // and its errors are read before anything is checked, because a failing check returns at once
    // and would leave the program running.
    const bool ended = program.waitForFinished(3000);
    program.kill();
    program.waitForFinished();
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(!ended, qPrintable(QStringLiteral("exit code %1: %2").arg(program.exitCode()).arg(errors)));
    // Just this one message is ruled out; other text on the error stream does not fail the test.
    QVERIFY2(!errors.contains(QStringLiteral("No display")), qPrintable(errors));
}

void TestReadCommandLine::quotesInAFileNameAreKept_data()
{
    // The raw strings make the quotes part of the name: the first row is a file called subs.msd
    // with one quotation mark before it.
    QTest::addColumn<QString>("name");
    QTest::newRow("a leading quote") << R"("subs.msd)";
    QTest::newRow("a trailing quote") << R"(subs.msd")";
    QTest::newRow("quotes at both ends") << R"("subs.msd")";
}

// The built program, reminding of a file whose name has quotes, beside one that has none.
void TestReadCommandLine::quotesInAFileNameAreKept()
{
#ifdef Q_OS_WIN
    QSKIP("A Windows command line is unquoted by the program itself.");
#endif
    QFETCH(QString, name);
    const QTemporaryDir folder;
    // An empty file is enough for a reminder that ends with code 0 and no errors. The quoted name
    // is the one that is created, so a program that took the quotes off would ask for a different
    // file.
    QFile quoted(folder.filePath(name));
    QVERIFY(quoted.open(QIODevice::WriteOnly));
    quoted.close();
    QProcess program;
    program.setProcessEnvironment(programEnvironment(folder.path()));
    // The name is passed without a folder, so the program has to start where the file lies.
    program.setWorkingDirectory(folder.path());
    // The arguments go to the program as a list with no shell between, so the quotes arrive as
    // they are.
    program.start(QStringLiteral(VANTRELL_PROGRAM), {"--remind", name});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    QVERIFY(program.waitForFinished(20000));
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(program.exitCode() == 0, qPrintable(errors));
    QCOMPARE(errors, QString());
}

void TestReadCommandLine::splitAndStrip_data()
{
    // Splitting leaves the quotes on and stripping takes them off, so each row gives the elements
    // after either step.
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QStringList>("split");
    QTest::addColumn<QStringList>("stripped");

    QTest::newRow("quoted program and argument with spaces")
        << R"("C:\Program Files\Vantrell\app.exe" "C:\My Data\subs.msd")"
        << QStringList{R"("C:\Program Files\Vantrell\app.exe")", R"("C:\My Data\subs.msd")"}
        << QStringList{R"(C:\Program Files\Vantrell\app.exe)", R"(C:\My Data\subs.msd)"};
    QTest::newRow("runs of spaces give no empty elements")
        << "app   a.msd    b" << QStringList{"app", "a.msd", "b"} << QStringList{"app", "a.msd", "b"};
    QTest::newRow("a tab does not separate") << "app a\tb" << QStringList{"app", "a\tb"} << QStringList{"app", "a\tb"};
    // A quote that begins inside a word still holds its spaces together, but as it is not at an
    // end of the element, stripping leaves it alone.
    QTest::newRow("quotes around one word stay")
        << R"(app C:\"My Data"\subs.msd)" << QStringList{"app", R"(C:\"My Data"\subs.msd)"}
        << QStringList{"app", R"(C:\"My Data"\subs.msd)"};
    // Two quotes make an element of their own, which becomes an empty argument, whereas a run of
    // spaces makes none.
    QTest::newRow("empty quoted argument") << R"(app "")" << QStringList{"app", R"("")"} << QStringList{"app", ""};
    QTest::newRow("unterminated quote takes the rest")
        << R"(app "my file.msd  extra)" << QStringList{"app", R"("my file.msd  extra)"}
        << QStringList{"app", "my file.msd  extra"};
    QTest::newRow("program only") << "app" << QStringList{"app"} << QStringList{"app"};
    QTest::newRow("leading and trailing spaces") << "  app x  " << QStringList{"app", "x"} << QStringList{"app", "x"};
    QTest::newRow("empty") << "" << QStringList{} << QStringList{};
}

void TestReadCommandLine::splitAndStrip()
{
    QFETCH(QString, commandLine);
    QFETCH(QStringList, split);
    QFETCH(QStringList, stripped);
    // Splitting has to come first: with the quotes already gone, the spaces in "C:\My
    // Data\subs.msd" would cut the path in two.
    const QStringList elements = ReadCommandLine::SplitPreservingQuotes(commandLine);
    QCOMPARE(elements, split);
    QStringList unquoted;
    for (const QString& element : elements)
        unquoted.append(ReadCommandLine::StripQuotes(element));
    QCOMPARE(unquoted, stripped);
}

void TestReadCommandLine::stripQuotes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("both ends") << R"("a b")" << "a b";
    QTest::newRow("leading only") << R"("abc)" << "abc";
    QTest::newRow("trailing only") << R"(abc")" << "abc";
    // A single character is both the first and the last, so it must be removed once and not twice.
    QTest::newRow("one quote") << R"(")" << "";
    QTest::newRow("only one pair removed") << R"(""a"")" << R"("a")";
    QTest::newRow("inner quotes stay") << R"(a"b"c)" << R"(a"b"c)";
}

void TestReadCommandLine::stripQuotes()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(ReadCommandLine::StripQuotes(text), expected);
}

// The real application object: the help and version texts read its name and version.
int main(int argc, char* argv[])
{
    // This is why the test has its own main: QTEST_MAIN would make a plain QApplication. The
    // object must exist before qExec, since the tests call Parse in this process.
    VantrellSubscriptions app(argc, argv);
    TestReadCommandLine test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_ReadCommandLine.moc"
