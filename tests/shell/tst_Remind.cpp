/*
 * Checks the reminder at two levels: the text Reminder builds from records in memory, and the
 * built program run as a child process with "--remind". For the second, this process takes the
 * notification service's name on the session bus, and a name under which a window is looked for,
 * and records what the program asks of either. init() sets up both bus objects and two temporary
 * folders, and cleanup() takes them down, so tests share no messages or files. remind() keeps the
 * event loop turning while the program runs, because the program's bus calls are answered here.
 */
#include "../ledger/LedgerFixtures.h"
#include "../support/TestFiles.h"
#include "NotificationServer.h"
#include "Reminder.h"
#include "WindowOnBus.h"
#include "WindowStandIn.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace LedgerFixtures;

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString ObjectPath = QStringLiteral("/org/freedesktop/Notifications");
// Handed straight to Reminder, so those tests can spell out their dates. It lies late enough in
// December for a window of 30 days to reach into the next year.
const QDate FixedToday(2026, 12, 13);
const QString DesktopEntry = QStringLiteral("com.vantrellsoftware.Subscriptions");

// The program reads the machine's clock, so its files are written relative to today.
QString dayText(int daysFromToday)
{
    // Negative numbers are days in the past: dayText(-5) is five days ago.
    return QDate::currentDate().addDays(daysFromToday).toString(QStringLiteral("MM/dd/yyyy"));
}

// Both dates are given as days from today, so line("Gym", "$30.00", -20, 10, "No") was last paid
// twenty days ago and renews in ten. The line break at the end lets rows be put together with +.
QByteArray line(const QString& name, const QString& cost, int lastPayment, int renewal, const QString& expires)
{
    const QStringList fields{
        name, "Streaming", "Web", "Card", cost, "Monthly", dayText(lastPayment), dayText(renewal), expires};
    return fields.join('\t').toUtf8() + '\n';
}

// Overdue, due today, due tomorrow, due in ten days, and two that are not due: one paid by
// hand later on, one renewing by itself whose passed date the program rolls forward.
QByteArray dueFile()
{
    // The rows are not in the order of their dates, so comparing with dueLines() checks the
    // sorting too. One name holds "&" and "<", which have to be escaped for a service that reads
    // markup.
    return line("Netflix", "$15.49", -30, 1, "No") + line("Gym", "$30.00", -20, 10, "No")
           + line("Rent", "$900.00", -35, -5, "Yes") + line("AT&T <Fiber>", "$60.00", -30, 0, "No")
           + line("Water", "$46.75", -10, 20, "Yes") + line("Old", "$5.00", -40, -10, "No");
}

// The lines expected for dueFile(), earliest date first. The row renewing in ten days joins them
// once the window reaches that far; the one twenty days ahead stays out for the windows used here.
QStringList dueLines(int days)
{
    QStringList lines{"Rent $900.00 — Overdue since " + dayText(-5),
                      "AT&T <Fiber> $60.00 — Due today (" + dayText(0) + ")",
                      "Netflix $15.49 — Due tomorrow (" + dayText(1) + ")"};
    if (days >= 10)
        lines.append("Gym $30.00 — Due in 10 days (" + dayText(10) + ")");
    return lines;
}

// Whatever the test runs under, the program gets no display to lean on.
QProcessEnvironment headless()
{
    // A copy of this process's environment, so the session bus address goes along and the program
    // finds the bus this test answers on.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* display : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(display);
    return environment;
}

QString windowName()
{
    // Ends in this process's own id, as a window's name on the bus does, so the program takes the
    // test for a running window.
    return WindowOnBus::ServicePrefix() + QString::number(QCoreApplication::applicationPid());
}

// A byte, as the notification protocol has it: a service reading another type ignores it.
void verifyHints(const QVariantMap& hints, uchar urgency)
{
    // QVariantMap keeps its keys sorted, so the expected list is in alphabetical order. Comparing
    // all the keys also rules out further hints.
    QCOMPARE(hints.keys(), QStringList({"desktop-entry", "urgency"}));
    QCOMPARE(hints.value("desktop-entry"), QVariant(DesktopEntry));
    // The type needs its own check: value<uchar>() would convert an int as well, and a hint of the
    // wrong type would pass.
    QCOMPARE(hints.value("urgency").metaType(), QMetaType::fromType<uchar>());
    QCOMPARE(hints.value("urgency").value<uchar>(), urgency);
}

// What one run of the program left behind. The exit code stays -1 when remind() fails before it
// can read one.
struct Finished {
    int exitCode = -1;
    QString standardOutput;
    QString standardError;
};

}  // namespace

// "--remind": the lines of a reminder, and the built program on a private session bus with
// this test as the desktop's notification service.
class TestRemind : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void reminderLines_data();
    void reminderLines();
    void noticesAndOwnReminders_data();
    void noticesAndOwnReminders();
    void summaryOrNothingDue_data();
    void summaryOrNothingDue();
    void notificationBodyIsCut_data();
    void notificationBodyIsCut();
    void notifiesOnceAndPrintsTheSameList_data();
    void notifiesOnceAndPrintsTheSameList();
    void nothingDueSendsNothing();
    void aNulInANameKeepsTheRowsAfterIt();
    void aLongListIsCutInTheNotificationOnly();
    void hintsNameTheProgramAndTheUrgency_data();
    void hintsNameTheProgramAndTheUrgency();
    void openIsOfferedAndFollowed_data();
    void openIsOfferedAndFollowed();
    void unreadableRowsAreNamed_data();
    void unreadableRowsAreNamed();
    void withoutANotificationServiceTheListIsStillPrinted_data();
    void withoutANotificationServiceTheListIsStillPrinted();
    void unreadableFileEndsWithItsReason_data();
    void unreadableFileEndsWithItsReason();

private:
    // Runs the built program while this process goes on answering on the bus.
    void remind(const QStringList& arguments, Finished& finished,
                const QProcessEnvironment& environment = headless(), const QString& workingDirectory = {});
    QString path(const QString& name) const { return directory->filePath(name); }

    // These four are made in init() and deleted in cleanup(), and are null in between.
    NotificationServer* server = nullptr;
    WindowStandIn* window = nullptr;
    QTemporaryDir* directory = nullptr;
    QTemporaryDir* state = nullptr;
};

void TestRemind::initTestCase()
{
    // Never the user's own bus: there, this test would stand in for their desktop.
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run under dbus-run-session");
    // init() could not take a name that already has an owner. Checking once here stops the whole
    // run with the remedy in the message, instead of failing in each test.
    QVERIFY2(!QDBusConnection::sessionBus().interface()->isServiceRegistered(Service),
             "a notification service is already on this bus: run under dbus-run-session");
}

void TestRemind::init()
{
    directory = new QTemporaryDir;
    state = new QTemporaryDir;
    server = new NotificationServer;
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The object is exported before the name is taken, so whoever sees the name finds the object
    // behind it. The signals are exported as well, because the user's answers travel back to the
    // program as signals.
    QVERIFY(bus.registerObject(ObjectPath, server,
                               QDBusConnection::ExportScriptableSlots | QDBusConnection::ExportScriptableSignals));
    QVERIFY(bus.registerService(Service));
    window = new WindowStandIn;
    QVERIFY(bus.registerObject(WindowOnBus::ObjectPath(), window, QDBusConnection::ExportScriptableSlots));
    QVERIFY(bus.registerService(windowName()));
}

void TestRemind::cleanup()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Some tests have given this name up already; unregistering it again merely returns false. The
    // objects are deleted further down, once the bus no longer leads to them.
    bus.unregisterService(Service);
    bus.unregisterObject(ObjectPath);
    bus.unregisterService(windowName());
    bus.unregisterObject(WindowOnBus::ObjectPath());
    delete server;
    server = nullptr;
    delete window;
    window = nullptr;
    delete directory;
    directory = nullptr;
    delete state;
    state = nullptr;
}

// Fills `finished` instead of returning it, because Qt Test's checks leave a function with a plain
// return and so need a void one. That return ends this helper alone, so a caller has to ask
// currentTestFailed() before it looks at the result.
void TestRemind::remind(const QStringList& arguments, Finished& finished, const QProcessEnvironment& environment,
                        const QString& workingDirectory)
{
    QProcess program;
    // What it told is remembered in the test's own folder, apart from the data file's.
    QProcessEnvironment withState = environment;
    // The folder is new for each test, so nothing remembered by an earlier run can change what
    // this one tells.
    withState.insert("XDG_STATE_HOME", state->path());
    program.setProcessEnvironment(withState);
    program.setWorkingDirectory(workingDirectory);
    // Connected before the start, so the end of a very short run is not missed.
    QSignalSpy ended(&program, &QProcess::finished);
    program.start(QStringLiteral(VANTRELL_PROGRAM), arguments);
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    // The spy waits inside an event loop. QProcess::waitForFinished() would block this thread, and
    // the program's calls to the notification service would get no answer from it.
    if (!ended.wait(20000)) {
        // Ends the child and waits for it, so the QProcess is not destroyed while its program
        // still runs.
        program.kill();
        program.waitForFinished();
        QFAIL("the program did not end");
    }
    // After a crash the exit code means nothing, so the way the program ended is checked first.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    finished.exitCode = program.exitCode();
    finished.standardOutput = QString::fromUtf8(program.readAllStandardOutput());
    finished.standardError = QString::fromUtf8(program.readAllStandardError());
}

void TestRemind::reminderLines_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cost");
    QTest::addColumn<QString>("renewal");
    QTest::addColumn<QString>("expires");
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("expected");  // empty: not in the reminder

    QTest::newRow("due today") << "Netflix" << "$15.49" << "12/13/2026" << "No" << 3
                               << "Netflix $15.49 — Due today (12/13/2026)";
    // The window includes its last day: 12/13 plus 3 days is 12/16. In the next row 12/17 is one
    // day too far.
    QTest::newRow("last day of the window") << "Netflix" << "$15.49" << "12/16/2026" << "No" << 3
                                            << "Netflix $15.49 — Due in 3 days (12/16/2026)";
    QTest::newRow("beyond the window") << "Netflix" << "$15.49" << "12/17/2026" << "No" << 3 << "";
    // Eighteen days to 12/31 and one more to 01/01 make 19, counted across the change of year.
    QTest::newRow("across the year turn") << "Domain" << "$12.00" << "01/01/2027" << "Yes" << 30
                                          << "Domain $12.00 — Due in 19 days (01/01/2027)";
    // A passed date is told whatever the window. With "Yes" in the last field it is not rolled
    // forward, so it stays overdue.
    QTest::newRow("overdue names its date once") << "Rent" << "$900.00" << "12/01/2026" << "Yes" << 3
                                                 << "Rent $900.00 — Overdue since 12/01/2026";
    QTest::newRow("the cost as written") << "Tea" << "£9.99" << "12/13/2026" << "No" << 3
                                         << "Tea £9.99 — Due today (12/13/2026)";
    QTest::newRow("blanks around are dropped") << "  Gym " << " $30.00  " << "12/14/2026" << "No" << 3
                                               << "Gym $30.00 — Due tomorrow (12/14/2026)";
    // Without a cost its blank goes too, so the name is followed by a single blank and the dash.
    QTest::newRow("no cost") << "Gym" << "" << "12/14/2026" << "No" << 3 << "Gym — Due tomorrow (12/14/2026)";
    QTest::newRow("no name") << "" << "$5.00" << "12/14/2026" << "No" << 3
                             << "(no name) $5.00 — Due tomorrow (12/14/2026)";
}

void TestRemind::reminderLines()
{
    QFETCH(QString, name);
    QFETCH(QString, cost);
    QFETCH(QString, renewal);
    QFETCH(QString, expires);
    QFETCH(int, days);
    QFETCH(QString, expected);
    const RecordList records{subscription(name.toStdString(), cost.toStdString(), "Monthly", "",
                                          renewal.toStdString(), expires.toStdString())};
    const Reminder reminder(records, day(FixedToday), LeadTimes(days));
    // An empty expectation means an empty list, not a list holding one empty line.
    QCOMPARE(reminder.Lines(), expected.isEmpty() ? QStringList() : QStringList{expected});
    QCOMPARE(reminder.IsEmpty(), expected.isEmpty());
}

void TestRemind::noticesAndOwnReminders_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("renewal");
    QTest::addColumn<QStringList>("extras");
    QTest::addColumn<QStringList>("expected");  // with the general lead times 3, 0

    // 13 days before 12/18 is 12/05, which is three days after this row's today, so the notice
    // falls just inside the lead time of 3. The payment is still 16 days off and is not listed.
    QTest::newRow("the last day to cancel") << QDate(2026, 12, 2) << "12/18/2026" << QStringList{"notice=13 days"}
                                            << QStringList{"Netflix: cancel by 12/05/2026 to stop the renewal of 12/18/2026"};
    // The last day to cancel, 12/16, is one day away and the payment three. Both are listed, and
    // the earlier day comes first.
    QTest::newRow("the notice and the payment, by their days")
        << QDate(2026, 12, 15) << "12/18/2026" << QStringList{"notice=2 days"}
        << QStringList{"Netflix: cancel by 12/16/2026 to stop the renewal of 12/18/2026",
                       "Netflix $15.49 — Due in 3 days (12/18/2026)"};
    // The subscription ends on 12/17, the day before it would renew, so there is no renewal left
    // to stop.
    QTest::newRow("no notice after the end") << QDate(2026, 12, 2) << "12/18/2026"
                                             << QStringList{"notice=13 days", "ends=12/17/2026"} << QStringList{};
    QTest::newRow("ended: told nothing") << QDate(2026, 12, 19) << "12/18/2026" << QStringList{"ends=12/18/2026"}
                                         << QStringList{};
    // The record's own 10 takes the place of the general 3 and 0: from 12/08 to 12/18 is ten days.
    QTest::newRow("own lead times") << QDate(2026, 12, 8) << "12/18/2026" << QStringList{"remind=10"}
                                    << QStringList{"Netflix $15.49 — Due in 10 days (12/18/2026)"};
    // Today is the renewal day itself, which the general lead time of 0 would report; "off"
    // silences it.
    QTest::newRow("reminders off") << QDate(2026, 12, 18) << "12/18/2026" << QStringList{"notice=1 days", "remind=off"}
                                   << QStringList{};
}

void TestRemind::noticesAndOwnReminders()
{
    QFETCH(QDate, today);
    QFETCH(QString, renewal);
    QFETCH(QStringList, extras);
    QFETCH(QStringList, expected);
    const RecordList records{
        withExtras(subscription("Netflix", "$15.49", "Monthly", "", renewal.toStdString(), "No"), extras)};
    const Reminder reminder(records, day(today), *LeadTimes::Read("3, 0"));
    QCOMPARE(reminder.Lines(), expected);
}

void TestRemind::summaryOrNothingDue_data()
{
    QTest::addColumn<int>("due");  // how many payments are due tomorrow
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("expected");  // the summary, or what is said when nothing is due
    QTest::newRow("one") << 1 << 3 << "1 payment needs attention";
    QTest::newRow("two") << 2 << 3 << "2 payments need attention";
    // The wording follows the window: a number of days from the general case, "today or tomorrow"
    // for 1, and "today" for 0.
    QTest::newRow("nothing in three days") << 0 << 3 << "Nothing due in the next 3 days.";
    QTest::newRow("nothing by tomorrow") << 0 << 1 << "Nothing due today or tomorrow.";
    QTest::newRow("nothing today") << 0 << 0 << "Nothing due today.";
}

void TestRemind::summaryOrNothingDue()
{
    QFETCH(int, due);
    QFETCH(int, days);
    QFETCH(QString, expected);
    // Due 18 days after the fixed day, outside the windows of the table. It keeps the list from
    // being empty, so "nothing due" is tested with a subscription present.
    RecordList records{subscription("Later", "$1.00", "Monthly", "", "12/31/2026", "No")};
    for (int i = 0; i < due; ++i)
        records.push_back(subscription("Soon", "$1.00", "Monthly", "", "12/14/2026", "No"));
    const Reminder reminder(records, day(FixedToday), LeadTimes(days));
    QCOMPARE(due == 0 ? reminder.NothingDue() : reminder.Summary(), expected);
}

void TestRemind::notificationBodyIsCut_data()
{
    QTest::addColumn<int>("due");
    QTest::addColumn<QString>("tail");  // the body's last line after the listed payments; empty for none
    QTest::newRow("twenty, all listed") << 20 << "";
    QTest::newRow("twenty-one") << 21 << "and 1 more";
    // Twenty lines are listed and the rest is counted: 10000 - 20 = 9980.
    QTest::newRow("ten thousand") << 10000 << "and 9980 more";
}

void TestRemind::notificationBodyIsCut()
{
    QFETCH(int, due);
    QFETCH(QString, tail);
    RecordList records;
    for (int i = 0; i < due; ++i)
        records.push_back(subscription("Soon " + std::to_string(i), "$1.00", "Monthly", "", "12/14/2026", "No"));
    const Reminder reminder(records, day(FixedToday), LeadTimes(3));
    // Lines() stays complete however many payments are due; the limit applies to the
    // notification's body.
    QCOMPARE(reminder.Lines().size(), due);
    QStringList expected = reminder.Lines().mid(0, Reminder::LinesInNotification);
    if (!tail.isEmpty())
        expected.append(tail);
    QCOMPARE(reminder.NotificationBody(), expected.join('\n'));
}

void TestRemind::notifiesOnceAndPrintsTheSameList_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("days");
    QTest::addColumn<bool>("readsMarkup");
    QTest::newRow("three days unless told") << QStringList{} << 3 << true;
    QTest::newRow("--days 10") << QStringList{"--days", "10"} << 10 << true;
    // The same text has to arrive unescaped here, or such a service would show "&amp;" to the
    // user.
    QTest::newRow("a service without markup gets the text as it is") << QStringList{} << 3 << false;
}

void TestRemind::notifiesOnceAndPrintsTheSameList()
{
    QFETCH(QStringList, options);
    QFETCH(int, days);
    QFETCH(bool, readsMarkup);
    // Set before the program starts, because the form of the body depends on what the service can
    // show.
    server->readsMarkup = readsMarkup;
    const QString file = path("subs.msd");
    TestFiles::Write(file, dueFile());

    Finished finished;
    remind(QStringList{"--remind"} + options + QStringList{file}, finished);
    // A failed check inside remind() returned from remind() only; without this the test would go
    // on with an unfilled result.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(finished.standardError, QString());
    QCOMPARE(finished.exitCode, 0);
    const QStringList lines = dueLines(days);
    QCOMPARE(finished.standardOutput, lines.join('\n') + '\n');

    // One notification carries the whole list, however many payments are due.
    QCOMPARE(server->received.size(), 1);
    const NotificationServer::Notification& sent = server->received.constFirst();
    QCOMPARE(sent.appName, QString("Vantrell Subscriptions"));
    // 0 asks for a new notification rather than the replacement of an earlier one.
    QCOMPARE(sent.replacesId, 0U);
    QCOMPARE(sent.appIcon, QString("vantrell-subscriptions"));
    QCOMPARE(sent.summary, QString("%1 payments need attention").arg(lines.size()));
    const QString body = lines.join('\n');
    QCOMPARE(sent.body, readsMarkup ? body.toHtmlEscaped() : body);
    QCOMPARE(sent.actions, QStringList());
    // 2 is critical in the notification protocol; the overdue row asks for it.
    verifyHints(sent.hints, 2);
    // -1 leaves it to the service how long the notification is shown.
    QCOMPARE(sent.expireTimeout, -1);

    // Rolled forward in memory only: the file and its folder are as they were.
    QCOMPARE(TestFiles::Contents(file), dueFile());
    // Hidden entries are listed too, so a lock or temporary file left beside the data file would
    // be found.
    QCOMPARE(QDir(directory->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"subs.msd"});
}

void TestRemind::nothingDueSendsNothing()
{
    const QString file = path("subs.msd");
    // The second row's date passed ten days ago, but it renews by itself: rolled on by a month it
    // lies beyond the three days and must not show up as overdue.
    const QByteArray notDue = line("Gym", "$30.00", -20, 10, "No") + line("Old", "$5.00", -40, -10, "No");
    TestFiles::Write(file, notDue);
    Finished finished;
    remind({"--remind", file}, finished);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(finished.exitCode, 0);
    QCOMPARE(finished.standardOutput, QString("Nothing due in the next 3 days.\n"));
    QCOMPARE(finished.standardError, QString());
    QVERIFY(server->received.isEmpty());
    QCOMPARE(TestFiles::Contents(file), notDue);
}

void TestRemind::aNulInANameKeepsTheRowsAfterIt()
{
    server->readsMarkup = false;
    const QString file = path("subs.msd");
    QByteArray withNul = dueFile();
    // The length is given because the one-argument constructor would stop at the NUL and keep
    // "Re". The row due today stands after this one in the file, so it would go missing if reading
    // ended at the NUL.
    withNul.replace("Rent", QByteArray("Re\0nt", 5));
    TestFiles::Write(file, withNul);

    Finished finished;
    remind({"--remind", file}, finished);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(finished.exitCode, 0);
    QStringList lines = dueLines(3);
    // The NUL is shown as the replacement character, in the output and in the notification alike.
    // The overdue row is first in the list, being the earliest.
    lines.first().replace("Rent", QString("Re") + QChar::ReplacementCharacter + "nt");
    QCOMPARE(finished.standardOutput, lines.join('\n') + '\n');
    QCOMPARE(server->received.size(), 1);
    QCOMPARE(server->received.constFirst().body, lines.join('\n'));
}

void TestRemind::aLongListIsCutInTheNotificationOnly()
{
    server->readsMarkup = false;
    const QString file = path("subs.msd");
    QByteArray many;
    QStringList lines;
    for (int i = 0; i < 25; ++i) {
        // Two digits, "Due 00" to "Due 24", so that the order in the file is also the order of the
        // names. All 25 fall on the same day, and the expected list follows that order.
        const QString name = QString("Due %1").arg(i, 2, 10, QChar('0'));
        many += line(name, "$1.00", -30, 1, "No");
        lines.append(name + " $1.00 — Due tomorrow (" + dayText(1) + ")");
    }
    TestFiles::Write(file, many);

    Finished finished;
    remind({"--remind", file}, finished);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(finished.standardOutput, lines.join('\n') + '\n');
    QCOMPARE(server->received.size(), 1);
    QCOMPARE(server->received.constFirst().summary, QString("25 payments need attention"));
    // The output above has all 25 lines; here 20 are shown and 25 - 20 = 5 are counted.
    QCOMPARE(server->received.constFirst().body, lines.mid(0, 20).join('\n') + "\nand 5 more");
}

void TestRemind::hintsNameTheProgramAndTheUrgency_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("urgency");
    QTest::newRow("overdue: critical") << line("Rent", "$900.00", -35, -5, "Yes") << 2;
    QTest::newRow("due soon: normal") << line("Netflix", "$15.49", -30, 1, "No") << 1;
    // "soon" is no date, so nothing is due, yet a notification is still sent to tell of the row,
    // with normal urgency.
    QTest::newRow("only unreadable rows: normal")
        << QByteArray("Broken\tStreaming\tWeb\tCard\t$1.00\tMonthly\t01/01/2026\tsoon\tYes\n") << 1;
}

void TestRemind::hintsNameTheProgramAndTheUrgency()
{
    QFETCH(QByteArray, contents);
    QFETCH(int, urgency);
    const QString file = path("subs.msd");
    TestFiles::Write(file, contents);
    Finished finished;
    remind({"--remind", file}, finished);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(finished.exitCode, 0);
    QCOMPARE(server->received.size(), 1);
    verifyHints(server->received.constFirst().hints, static_cast<uchar>(urgency));
}

void TestRemind::openIsOfferedAndFollowed_data()
{
    QTest::addColumn<bool>("showsActions");
    QTest::addColumn<QString>("answer");  // what the user does: an action's key, "close", "leave"
    QTest::addColumn<bool>("opens");  // whether the window on the bus is asked to show the file
    QTest::newRow("a service without actions") << false << "" << false;
    QTest::newRow("Open") << true << "open" << true;
    // "default" is the key the protocol gives to a click on the notification itself, so it has to
    // do the same as the button.
    QTest::newRow("the notification itself") << true << "default" << true;
    QTest::newRow("closed unanswered") << true << "close" << false;
    QTest::newRow("an action of another notification") << true << "open elsewhere" << false;
    // Once the service has gone no answer can come. The program has to stop waiting by itself, or
    // remind() would run into its time limit.
    QTest::newRow("the service leaves") << true << "leave" << false;
}

void TestRemind::openIsOfferedAndFollowed()
{
    QFETCH(bool, showsActions);
    QFETCH(QString, answer);
    QFETCH(bool, opens);
    server->showsActions = showsActions;
    // Plays the user: it gets the notification's id and answers with signals, as a notification
    // service would.
    server->userAnswers = [this, answer](uint id) {
        if (answer == "leave") {
            // Gives up the name without a closing signal, so losing the service is the one thing
            // the program can notice.
            QDBusConnection::sessionBus().unregisterService(Service);
            return;
        }
        // The signals reach everyone listening on the bus, so the program has to compare the id.
        // This answer belongs to the notification after its own and must open nothing.
        if (answer == "open elsewhere")
            emit server->ActionInvoked(id + 1, "open");
        else if (answer != "close")
            emit server->ActionInvoked(id, answer);
        // As a service does once an action is chosen, or the user dismissed it.
        emit server->NotificationClosed(id, 2);
    };
    QVERIFY(QDir(directory->path()).mkdir("folder"));
    const QString file = path("folder/subs.msd");
    TestFiles::Write(file, dueFile());

    Finished finished;
    // Relative, and through "..": the window is asked about the file by its absolute path.
    remind({"--remind", "folder/../folder/subs.msd"}, finished, headless(), directory->path());
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(finished.exitCode, 0);
    QCOMPARE(finished.standardOutput, dueLines(3).join('\n') + '\n');
    QCOMPARE(finished.standardError, QString());
    QCOMPARE(server->received.size(), 1);
    // The protocol lists actions as pairs of key and label, so these four strings are two actions,
    // both labelled "Open".
    QCOMPARE(server->received.constFirst().actions,
             showsActions ? QStringList({"default", "Open", "open", "Open"}) : QStringList());
    // The whole list is compared: the window is asked once, and with the ".." already resolved.
    QCOMPARE(window->asked, opens ? QStringList{QDir(directory->path()).absoluteFilePath("folder/subs.msd")}
                                  : QStringList());
}

void TestRemind::unreadableRowsAreNamed_data()
{
    QTest::addColumn<QStringList>("names");  // of rows whose renewal date cannot be read
    QTest::addColumn<bool>("due");  // whether a readable row is due
    QTest::addColumn<QString>("named");
    QTest::newRow("two") << QStringList{"A", "B"} << false << "A, B";
    QTest::newRow("one without a name") << QStringList{""} << false << "(no name)";
    QStringList twelve;
    for (int i = 1; i <= 12; ++i)
        twelve.append(QString("Row %1").arg(i));
    // Ten names are written out and the rest counted: 12 - 10 = 2.
    QTest::newRow("twelve") << twelve << false << QStringList(twelve.mid(0, 10)).join(", ") + " and 2 more";
    QTest::newRow("beside a payment due") << QStringList{"A"} << true << "A";
}

void TestRemind::unreadableRowsAreNamed()
{
    QFETCH(QStringList, names);
    QFETCH(bool, due);
    QFETCH(QString, named);
    server->readsMarkup = false;
    const QString file = path("subs.msd");
    // Renews in ten days, outside the window of three, so there is a readable row even where
    // nothing is due.
    QByteArray unreadable = line("Gym", "$30.00", -20, 10, "No");
    if (due)
        unreadable += line("Netflix", "$15.49", -30, 1, "No");
    // Written out here because line() takes the renewal as a number of days and cannot produce
    // "soon".
    for (const QString& name : names)
        unreadable += QStringList{name, "Streaming", "Web", "Card", "$1.00", "Monthly", dayText(-30), "soon", "No"}
                          .join('\t')
                          .toUtf8()
                      + '\n';
    TestFiles::Write(file, unreadable);

    Finished finished;
    remind({"--remind", file}, finished);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(finished.exitCode, 0);
    const QString dueLine = "Netflix $15.49 — Due tomorrow (" + dayText(1) + ")";
    const QString nothingDue = "Nothing due in the next 3 days.";
    // The rows left out are not mentioned in the standard output, which keeps the list clean for
    // whoever reads it from a pipe; they go to the standard error.
    QCOMPARE(finished.standardOutput, (due ? dueLine : nothingDue) + '\n');
    const QString note = "These subscriptions could not be read and were left out: " + named + ".";
    QCOMPARE(finished.standardError, note + '\n');
    // At login nobody reads the standard error: the rows are named where the user looks.
    QCOMPARE(server->received.size(), 1);
    const NotificationServer::Notification& sent = server->received.constFirst();
    // A due payment takes the summary, and the unreadable rows are then told in the body alone.
    QCOMPARE(sent.summary,
             due ? QString("1 payment needs attention") : QString("Some subscriptions could not be read"));
    // The body is what was printed, followed by the note, so the user sees both at once.
    QCOMPARE(sent.body, (due ? dueLine : nothingDue) + '\n' + note);
}

void TestRemind::withoutANotificationServiceTheListIsStillPrinted_data()
{
    QTest::addColumn<bool>("bus");  // false: no session bus at all
    QTest::newRow("no service on the bus") << true;
    QTest::newRow("no session bus") << false;
}

void TestRemind::withoutANotificationServiceTheListIsStillPrinted()
{
    QFETCH(bool, bus);
    // init() has taken the name already; it is given up before the program starts, so there is
    // nobody to notify.
    QVERIFY(QDBusConnection::sessionBus().unregisterService(Service));
    QProcessEnvironment environment = headless();
    if (!bus)
        environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + path("no-bus"));
    const QString file = path("subs.msd");
    TestFiles::Write(file, dueFile());

    Finished finished;
    remind({"--remind", file}, finished, environment);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(finished.exitCode, 0);
    QCOMPARE(finished.standardOutput, dueLines(3).join('\n') + '\n');
    // Qt 6.4's D-Bus thread, after a failed call, can still build a reply at exit, once the
    // type registry is gone; its complaint is Qt's own, not a line of the program's.
    QStringList lines = finished.standardError.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Lines are dropped by this one beginning only; anything else unexpected still counts and
    // fails the check below.
    lines.removeIf([](const QString& line) { return line.startsWith("Trying to construct an instance of an invalid type"); });
    QVERIFY2(lines.size() == 1 && lines.constFirst().startsWith("No desktop notification could be shown: "),
             qPrintable(finished.standardError));
    QVERIFY(server->received.isEmpty());
}

void TestRemind::unreadableFileEndsWithItsReason_data()
{
    QTest::addColumn<QString>("file");  // in the test's folder unless absolute
    // Since it is a pattern, a full stop meant literally is escaped, as in the folder's row.
    QTest::addColumn<QString>("reason");  // a pattern for what follows the file's name
    QTest::newRow("moved") << "moved.msd" << ": No such file or directory";
    QTest::newRow("deleted") << "deleted.msd" << ": No such file or directory";
    QTest::newRow("a folder") << "folder.msd" << " is not a regular file\\.";
#ifdef Q_OS_LINUX
    // Opens, then fails on the first read: the reading process's own unmapped page zero.
    QTest::newRow("a read error") << "/proc/self/mem" << ": Input/output error";
#endif
}

void TestRemind::unreadableFileEndsWithItsReason()
{
    QFETCH(QString, file);
    QFETCH(QString, reason);
    // Sets up the cases of all the rows each time; the row then picks its file. The folder bears a
    // data file's name, so its name alone does not give it away.
    QVERIFY(QDir(directory->path()).mkdir("folder.msd"));
    TestFiles::Write(path("moved.msd"), dueFile());
    // The contents still exist, but under another name. The program cannot tell this from a
    // deleted file, so both rows expect the same reason.
    QVERIFY(QFile::rename(path("moved.msd"), path("elsewhere.msd")));
    TestFiles::Write(path("deleted.msd"), dueFile());
    QVERIFY(QFile::remove(path("deleted.msd")));
    server->readsMarkup = false;
    // Were "Open" offered, the reminder would wait for the answer.
    server->showsActions = true;
    // If actions were offered after all, this closes the notification at once, and the test fails
    // on the comparison of actions further down instead of on the time limit.
    server->userAnswers = [this](uint id) { emit server->NotificationClosed(id, 2); };
    // path() would put the test's folder in front of the name, so an absolute one is used as it
    // is.
    const QString chosen = QDir::isAbsolutePath(file) ? file : path(file);
    Finished finished;
    remind({"--remind", chosen}, finished);
    if (QTest::currentTestFailed())
        return;
    // A file that cannot be read is a failure with exit code 1, while unreadable rows in a
    // readable file end with 0.
    QCOMPARE(finished.exitCode, 1);
    QCOMPARE(finished.standardOutput, QString());
    // The temporary path may hold characters with a meaning in a pattern, so it is escaped; the
    // reason is a pattern already and is not.
    const QString error = QRegularExpression::escape(chosen) + reason;
    // Anchored at both ends, so the message has to be the whole standard error.
    const QRegularExpression expected("^Error reading file: " + error + "\\n$");
    QVERIFY2(expected.match(finished.standardError).hasMatch(), qPrintable(finished.standardError));
    // At login nobody reads the standard error: the notification names the file.
    QCOMPARE(server->received.size(), 1);
    const NotificationServer::Notification& sent = server->received.constFirst();
    QCOMPARE(sent.summary, QString("The reminder cannot read its file"));
    // The same name and reason as in the standard error, without its "Error reading file: ", and
    // then what the user can do about it.
    const QRegularExpression body("^" + error + "\\nIf the file was moved, open it in Vantrell Subscriptions and "
                                  "choose \"Remind Me at Login\" again\\.$");
    QVERIFY2(body.match(sent.body).hasMatch(), qPrintable(sent.body));
    // The service shows actions here, so the empty list is the program's own choice: there is no
    // readable file to open.
    QCOMPARE(sent.actions, QStringList());
    verifyHints(sent.hints, 1);
}

// A core application is enough: its event loop answers the bus calls, and no display is needed.
QTEST_GUILESS_MAIN(TestRemind)
#include "tst_Remind.moc"
