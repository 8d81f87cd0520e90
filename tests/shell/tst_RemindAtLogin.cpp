/*
 * Checks that choosing to be reminded at login leaves an autostart entry a desktop would start
 * correctly, however awkward the paths in it are. One group of tests writes entries directly and
 * reads them back from disk through AutostartEntry::ExecArguments, which is itself first held
 * against a table of good and bad values. The other group drives the menu item of a real window
 * and compares its check mark, the prompts shown and the entry on disk. The tests share that one
 * entry file, so it is deleted before and after every test and data row.
 */
#include "../support/TestFiles.h"
#include "AutostartEntry.h"
#include "WindowFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>

#include <optional>

namespace {

// A row that stays as it is whatever today is, so loading leaves nothing unsaved.
const QByteArray steadyFile =
    "Netflix\tStreaming\tBrowser\tCredit Card\t$15.49\tMonthly\t02/18/2024\t03/18/2024\tYes\n";

// The entry's lines, each once.
QStringList entryLines()
{
    return QString::fromUtf8(TestFiles::Contents(AutostartEntry::Path())).split('\n', Qt::SkipEmptyParts);
}

// Gives a null string unless exactly one line starts with "Exec=", so a missing or repeated key
// fails the caller's check. The caret keeps a key such as TryExec from matching. What follows the
// five characters is returned still escaped, ready for ExecArguments.
QString execValue()
{
    const QStringList exec = entryLines().filter(QRegularExpression("^Exec="));
    return exec.size() == 1 ? exec.constFirst().mid(5) : QString();
}

}  // namespace

// "Remind Me at Login": the autostart entry, with paths chosen to break it, and the File
// menu's item that writes and removes it.
class TestRemindAtLogin : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init and cleanup by name around every test function and every data row, and
    // pairs a slot with the one of the same name ending in _data. The other slots run in the order
    // declared here.
    void init();
    void cleanup();
    void execValuesReadAsADesktopReadsThem_data();
    void execValuesReadAsADesktopReadsThem();
    void entryGivesThePathBack_data();
    void entryGivesThePathBack();
    void controlCharactersAreRefused_data();
    void controlCharactersAreRefused();
    void entryIsInTheUsersConfigurationFolder_data();
    void entryIsInTheUsersConfigurationFolder();
    void itemNeedsAFile();
    void checkingWritesUncheckingRemoves();
    void checkedShowsTheEntryOfTheCurrentFile();
    void entryOfAnyCopyOfTheProgram_data();
    void entryOfAnyCopyOfTheProgram();
    void refusedPathIsExplained();
    void failedWriteIsExplained();

private:
    // Asked of the window at each call and not kept, because ReopenWindow gives the fixture
    // another window in the middle of a test.
    QAction* item() const { return fixture->window->Actions().remindAtLogin; }
    void load(const QString& name);

    // Optional because one test object serves all tests: init builds a new fixture in it and
    // cleanup destroys it.
    std::optional<WindowFixture<>> fixture;
};

void TestRemindAtLogin::init()
{
    // The entry goes before the window is built, so the window cannot start out seeing one left by
    // an interrupted run.
    QFile::remove(AutostartEntry::Path());
    fixture.emplace(LocalDateTime{{2024, 3, 10}, 14 * 3600});
}

void TestRemindAtLogin::cleanup()
{
    fixture.reset();
    QFile::remove(AutostartEntry::Path());
}

// The reading every written entry is checked with, so it must refuse what a desktop would.
void TestRemindAtLogin::execValuesReadAsADesktopReadsThem_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("arguments");  // none: refused
    QTest::newRow("plain words") << "/usr/bin/app --remind /home/a.msd"
                                 << QStringList{"/usr/bin/app", "--remind", "/home/a.msd"};
    QTest::newRow("quoted blanks") << R"(app "my subs.msd")" << QStringList{"app", "my subs.msd"};
    // Two layers are undone in turn. The string escapes turn a\\"b\\$c into a\"b\$c, then the
    // quoting rules turn that into a"b$c.
    QTest::newRow("escaped in quotes") << R"(app "a\\"b\\$c")" << QStringList{"app", R"(a"b$c)"};
    // The string layer comes first, so \s is already a blank when the value is split, and it
    // separates two words.
    QTest::newRow("a string escape for the blank") << R"(app\sx)" << QStringList{"app", "x"};
    QTest::newRow("percent doubled") << "app 100%%" << QStringList{"app", "100%"};
    QTest::newRow("a field code") << "app %f" << QStringList();
    QTest::newRow("a reserved character unquoted") << "app a;b" << QStringList();
    QTest::newRow("a quote never closed") << R"(app "a b)" << QStringList();
    QTest::newRow("a dollar in quotes") << R"(app "$HOME")" << QStringList();
    // After the string layer a\qb is left, and q is not a character that a backslash may escape
    // inside quotes.
    QTest::newRow("a stray backslash in quotes") << R"(app "a\\qb")" << QStringList();
    QTest::newRow("an unknown string escape") << R"(app\q)" << QStringList();
    QTest::newRow("a quote glued to a word") << R"(app "a"b)" << QStringList();
}

void TestRemindAtLogin::execValuesReadAsADesktopReadsThem()
{
    QFETCH(QString, value);
    QFETCH(QStringList, arguments);
    const std::optional<QStringList> read = AutostartEntry::ExecArguments(value);
    // An empty list in the table stands for a refusal, so a reading that succeeds with no
    // arguments fails here as well.
    QCOMPARE(read.has_value(), !arguments.isEmpty());
    if (read)
        QCOMPARE(*read, arguments);
}

// Writes the file anew and opens it the way a command line argument is opened. The same name gives
// the same path each time, so a test can leave a file and come back to it. A failed QCOMPARE here
// marks the test as failed but returns only from this helper.
void TestRemindAtLogin::load(const QString& name)
{
    TestFiles::Write(fixture->FilePath(name), steadyFile);
    fixture->window->LoadSubsFromCommandLine(fixture->FilePath(name));
    QCOMPARE(fixture->window->Book().FilePath(), fixture->FilePath(name));
}

void TestRemindAtLogin::entryGivesThePathBack_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("file");
    const QString program = QStringLiteral("/usr/bin/vantrell-subscriptions");
    QTest::newRow("plain") << program << "/home/me/subs.msd";
    QTest::newRow("spaces") << program << "/home/me/My Data/subs 2026.msd";
    QTest::newRow("double quotes") << program << R"(/home/me/"quoted" subs.msd)";
    QTest::newRow("single quotes") << program << "/home/me/it's mine'.msd";
    QTest::newRow("$HOME") << program << "/home/me/$HOME/subs.msd";
    QTest::newRow("${HOME} and $(id)") << program << "/home/me/${HOME}$(id).msd";
    QTest::newRow("backticks") << program << "/home/me/`rm -rf ~`.msd";
    QTest::newRow("%f and %u") << program << "/home/me/%f %u.msd";
    // Each percent sign has to be doubled in the entry: 100%% is written with four and the last %
    // with two. Left as they are, the pair would read back as one sign and the last one as a
    // broken field code.
    QTest::newRow("%% and a last %") << program << "/home/me/100%%/subs%";
    // A raw string, so \n here is a backslash and the letter n, not a line break; that case is
    // among the refused paths.
    QTest::newRow("backslashes") << program << R"(/home/me/back\slash\\ \" \n.msd)";
    // Unescaped, this backslash would stand right before the closing quote and keep it from
    // closing.
    QTest::newRow("a last backslash") << program << R"(/home/me/folder\)";
    QTest::newRow("shell words") << program << "/home/me/a;b|c&d>e<f*g?h#i(j)~k.msd";
    QTest::newRow("desktop-entry words") << program << "/home/me/[Desktop Entry]=x;y.msd";
    QTest::newRow("leading and doubled spaces") << program << "/home/me/  two  spaces  ";
    QTest::newRow("letters beyond ASCII") << program << "/home/me/Über €/订阅.msd";
    // Resolved against the working directory of the test, both by the entry and by the expected
    // value, since a login session starts in a folder of its own.
    QTest::newRow("relative: made absolute") << program << "subs.msd";
    QTest::newRow("a program path that needs quoting too")
        << R"(/opt/My "Apps" $1 100%/vantrell\subs)" << "/home/me/subs.msd";
}

void TestRemindAtLogin::entryGivesThePathBack()
{
    QFETCH(QString, program);
    QFETCH(QString, file);
    const AutostartEntry entry(program);
    entry.Write(file);

    const QString absolute = QFileInfo(file).absoluteFilePath();
    const std::optional<QStringList> arguments = AutostartEntry::ExecArguments(execValue());
    QVERIFY2(arguments, qPrintable(execValue()));
    QCOMPARE(*arguments, (QStringList{program, "--remind", absolute}));
    QVERIFY(entry.RemindsOf(file));
    // One more character must not match, so the whole path is compared and not just its beginning.
    QVERIFY(!entry.RemindsOf(file + "x"));
    QVERIFY(!AutostartEntry("/usr/bin/other").RemindsOf(file));
    QVERIFY(entryLines().contains("[Desktop Entry]"));
    QVERIFY(entryLines().contains("Type=Application"));

    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    // Comes after the test's own checks, so these have run even where the row is then reported as
    // skipped.
    if (validator.isEmpty())
        QSKIP("desktop-file-validate is not installed (make deps)");
    QProcess validate;
    validate.start(validator, {AutostartEntry::Path()});
    QVERIFY(validate.waitForFinished(20000));
    const QString said = QString::fromUtf8(validate.readAllStandardOutput() + validate.readAllStandardError());
    // Any output counts as a failure, so a warning or hint fails the row even when the exit code
    // is 0.
    QVERIFY2(validate.exitCode() == 0 && said.isEmpty(), qPrintable(said));
}

void TestRemindAtLogin::controlCharactersAreRefused_data()
{
    QTest::addColumn<QString>("file");
    // Written as it stands, this path would end the Exec line early and add Hidden=true as a key
    // of its own.
    QTest::newRow("a line break") << "/home/me/subs.msd\nHidden=true";
    QTest::newRow("a carriage return") << "/home/me/subs\r.msd";
    QTest::newRow("a tab") << "/home/me/subs\t.msd";
    QTest::newRow("escape") << "/home/me/subs\x1b[31m.msd";
    QTest::newRow("delete") << "/home/me/subs\x7f.msd";
    // Built from a QChar because a "\x85" in the literal would be taken as a lone UTF-8 byte and
    // not as the character U+0085.
    QTest::newRow("a C1 control") << QString("/home/me/subs") + QChar(0x85) + ".msd";
}

// Refused before anything is written: an entry already there stays whole.
void TestRemindAtLogin::controlCharactersAreRefused()
{
    QFETCH(QString, file);
    const AutostartEntry entry("/usr/bin/vantrell-subscriptions");
    entry.Write("/home/me/earlier.msd");
    const QByteArray before = TestFiles::Contents(AutostartEntry::Path());
    QVERIFY_THROWS_EXCEPTION(AutostartEntry::Refused, entry.Write(file));
    QCOMPARE(TestFiles::Contents(AutostartEntry::Path()), before);
    // Asking about a path that can never be written answers no; only Write throws.
    QVERIFY(!entry.RemindsOf(file));
    // The program's path goes into the same Exec line, so it is held to the same rule as the
    // file's.
    QVERIFY_THROWS_EXCEPTION(AutostartEntry::Refused, AutostartEntry(file).Write("/home/me/subs.msd"));
}

void TestRemindAtLogin::entryIsInTheUsersConfigurationFolder_data()
{
    QTest::addColumn<bool>("configHomeSet");
    QTest::addColumn<QString>("configHome");
    QTest::addColumn<QString>("folder");  // under the test's folder
    QTest::newRow("XDG_CONFIG_HOME") << true << "config" << "config/autostart";
    QTest::newRow("unset: ~/.config") << false << "" << "home/.config/autostart";
    QTest::newRow("empty: ~/.config") << true << "" << "home/.config/autostart";
}

void TestRemindAtLogin::entryIsInTheUsersConfigurationFolder()
{
    QFETCH(bool, configHomeSet);
    QFETCH(QString, configHome);
    QFETCH(QString, folder);
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    // Runs even when a check below returns early; otherwise cleanup and later tests would look for
    // the entry in this test's folder. A variable that was unset comes back empty, which leads to
    // the same folder, as the last two rows require.
    auto restore = qScopeGuard([&] {
        qputenv("HOME", savedHome);
        qputenv("XDG_CONFIG_HOME", savedConfig);
    });
    qputenv("HOME", QFile::encodeName(fixture->FilePath("home")));
    if (!configHomeSet)
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.isEmpty() ? QString() : fixture->FilePath(configHome)));
    // init has already called Path() under the old environment, so this holds only if the
    // variables are read at each call.
    QCOMPARE(AutostartEntry::Path(), fixture->FilePath(folder) + "/vantrell-subscriptions-reminder.desktop");
    // Nothing here creates the autostart folder, so Write has to make it along with the folders
    // above it.
    AutostartEntry("/usr/bin/vantrell-subscriptions").Write("/home/me/subs.msd");
    QVERIFY(QFileInfo(fixture->FilePath(folder) + "/vantrell-subscriptions-reminder.desktop").isFile());
}

void TestRemindAtLogin::itemNeedsAFile()
{
    QCOMPARE(item()->text(), QString("Remind Me at Login"));
    QVERIFY(item()->isCheckable());
    QVERIFY(!item()->isEnabled());
    QVERIFY(!item()->isChecked());
    load("subs.msd");
    QVERIFY(item()->isEnabled());
    QVERIFY(!item()->isChecked());
    // A file that could not be opened leaves the current one.
    fixture->window->LoadSubsFromCommandLine(fixture->FilePath("absent.msd"));
    QVERIFY(item()->isEnabled());
}

void TestRemindAtLogin::checkingWritesUncheckingRemoves()
{
    load("my subs.msd");
    item()->trigger();
    // Compared with an empty list and not by size, so that a failure prints the unexpected
    // message.
    QCOMPARE(fixture->prompts.messages, QStringList());
    QVERIFY(item()->isChecked());
    const std::optional<QStringList> arguments = AutostartEntry::ExecArguments(execValue());
    QVERIFY2(arguments, qPrintable(execValue()));
    QCOMPARE(*arguments,
             (QStringList{QCoreApplication::applicationFilePath(), "--remind", fixture->FilePath("my subs.msd")}));
    // Only read: loading left nothing to save, and the reminder changes nothing in the book.
    QVERIFY(!fixture->window->Book().UpdatedData());

    item()->trigger();
    QCOMPARE(fixture->prompts.messages, QStringList());
    QVERIFY(!item()->isChecked());
    QVERIFY(!QFile::exists(AutostartEntry::Path()));
}

void TestRemindAtLogin::checkedShowsTheEntryOfTheCurrentFile()
{
    load("a.msd");
    item()->trigger();
    QVERIFY(item()->isChecked());
    load("b.msd");
    QVERIFY(item()->isEnabled());
    QVERIFY(!item()->isChecked());
    // Checking it for this file takes the one entry over.
    item()->trigger();
    QVERIFY(item()->isChecked());
    // There is one entry for all files: it names b.msd now, so a.msd has lost its reminder.
    load("a.msd");
    QVERIFY(!item()->isChecked());

    // A new window reads the entry as it finds it.
    fixture->ReopenWindow();
    load("b.msd");
    QVERIFY(item()->isChecked());
}

void TestRemindAtLogin::entryOfAnyCopyOfTheProgram_data()
{
    QTest::addColumn<QString>("program");  // what the entry runs
    QTest::addColumn<QString>("file");     // what it reminds of, in the test's folder
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("removedByChoosing");  // or else written for the running program
    const QString running = QCoreApplication::applicationFilePath();
    // The same file name in another folder, which is what makes a program count as a copy of the
    // running one.
    const QString installed = "/usr/bin/" + QFileInfo(running).fileName();
    QTest::newRow("this copy, this file") << running << "subs.msd" << true << true;
    QTest::newRow("another copy, this file") << installed << "subs.msd" << true << false;
    // The path leads to subs.msd once "folder/.." is folded away, so the comparison cannot be of
    // the text as written.
    QTest::newRow("another copy, this file by a roundabout path")
        << installed << "folder/../subs.msd" << true << false;
    QTest::newRow("another copy, another file") << installed << "other.msd" << false << false;
    QTest::newRow("this copy, another file") << running << "other.msd" << false << false;
    QTest::newRow("another program, this file") << "/usr/bin/other-program" << "subs.msd" << false << false;
}

// The build folder's program and the installed one remind of the same file alike; choosing
// the item hands the entry to the program that is running.
void TestRemindAtLogin::entryOfAnyCopyOfTheProgram()
{
    QFETCH(QString, program);
    QFETCH(QString, file);
    QFETCH(bool, checked);
    QFETCH(bool, removedByChoosing);
    // As another copy, or an earlier version, may have written it: the program unquoted and
    // the file's path as it was given.
    QVERIFY(QDir().mkpath(QFileInfo(AutostartEntry::Path()).absolutePath()));
    TestFiles::Write(AutostartEntry::Path(), "[Desktop Entry]\nType=Application\nExec=" + program.toUtf8()
                                                 + " --remind \"" + fixture->FilePath(file).toUtf8() + "\"\n");
    load("subs.msd");
    QCOMPARE(item()->isChecked(), checked);

    item()->trigger();
    QCOMPARE(fixture->prompts.messages, QStringList());
    // For another copy's entry of this file the item is checked before and after: the trigger
    // unchecks it, but the entry is rewritten for the running program and the mark returns. Only
    // this copy's own entry for this file is removed.
    QCOMPARE(item()->isChecked(), !removedByChoosing);
    if (removedByChoosing) {
        QVERIFY(!QFile::exists(AutostartEntry::Path()));
        return;
    }
    const std::optional<QStringList> arguments = AutostartEntry::ExecArguments(execValue());
    QVERIFY2(arguments, qPrintable(execValue()));
    QCOMPARE(*arguments,
             (QStringList{QCoreApplication::applicationFilePath(), "--remind", fixture->FilePath("subs.msd")}));
}

void TestRemindAtLogin::refusedPathIsExplained()
{
#ifdef Q_OS_WIN
    QSKIP("Windows file names cannot hold a line break");
#endif
    // Such a file opens like any other; the refusal comes only when the item is chosen.
    load("two\nlines.msd");
    item()->trigger();
    QCOMPARE(fixture->prompts.messages.size(), 1);
    QVERIFY2(fixture->prompts.messages.constFirst().contains("line break"),
             qPrintable(fixture->prompts.messages.constFirst()));
    // The trigger itself has set the check mark, so after a failure it must be taken back to match
    // the disk.
    QVERIFY(!item()->isChecked());
    QVERIFY(!QFile::exists(AutostartEntry::Path()));
}

void TestRemindAtLogin::failedWriteIsExplained()
{
    // A file where the autostart folder belongs: nothing can be written under it.
    const QString folder = QFileInfo(AutostartEntry::Path()).absolutePath();
    // The folder goes with all it holds, since a file can take its name only once it is gone.
    QDir(folder).removeRecursively();
    TestFiles::Write(folder, "in the way");
    // cleanup removes only the entry's own path, so without this the file would stay and block
    // every later write of an entry.
    auto removeIt = qScopeGuard([folder] { QFile::remove(folder); });
    load("subs.msd");
    item()->trigger();
    QCOMPARE(fixture->prompts.messages.size(), 1);
    QVERIFY2(fixture->prompts.messages.constFirst().startsWith("Could not change the reminder at login: "),
             qPrintable(fixture->prompts.messages.constFirst()));
    QVERIFY(!item()->isChecked());
}

// The class with Q_OBJECT is declared in a source file, so the code moc generates for it has to be
// included below, after the declaration.
QTEST_MAIN(TestRemindAtLogin)
#include "tst_RemindAtLogin.moc"
