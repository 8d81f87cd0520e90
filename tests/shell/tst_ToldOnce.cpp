#include "DayWatch.h"
#include "DesktopNotifier.h"
#include "NotificationServer.h"
#include "RemindCommand.h"
#include "RunningReminders.h"
#include "WindowFixture.h"
#include "WindowRecords.h"

#include <QAction>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>
#include <optional>

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString ObjectPath = QStringLiteral("/org/freedesktop/Notifications");
const LocalDateTime Start{{2026, 12, 13}, 9 * 3600};

// The desktop's notification service on a thread of its own: the program waits for its
// answer on the main thread.
class ServiceOnItsThread {
public:
    ServiceOnItsThread()
    {
        server_->readsMarkup = false;
        server_->moveToThread(&thread_);
        thread_.start();
        QDBusConnection::sessionBus().registerObject(ObjectPath, server_.get(), QDBusConnection::ExportScriptableSlots);
        Answer(true);
    }
    ~ServiceOnItsThread()
    {
        Answer(false);
        QDBusConnection::sessionBus().unregisterObject(ObjectPath);
        thread_.quit();
        thread_.wait();
    }

    // Whether the service is on the bus to answer.
    void Answer(bool answer)
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (answer)
            QVERIFY(bus.registerService(Service));
        else
            bus.unregisterService(Service);
    }

    // The bodies of the notifications sent since the last call.
    QStringList TakeBodies()
    {
        QStringList bodies;
        QMetaObject::invokeMethod(
            server_.get(),
            [this, &bodies] {
                for (const NotificationServer::Notification& sent : std::as_const(server_->received))
                    bodies.append(sent.body);
                server_->received.clear();
            },
            Qt::BlockingQueuedConnection);
        return bodies;
    }

private:
    QThread thread_;
    std::unique_ptr<NotificationServer> server_ = std::make_unique<NotificationServer>();
};

QByteArray dataFile(int rows = 0)
{
    QByteArray text = "Netflix\tStreaming\tWeb\tCard\t$15.49\tMonthly\t11/18/2026\t12/18/2026\tNo\n"
                      "Rent\tBill\t\tBank\t$900.00\tMonthly\t11/11/2026\t12/11/2026\tYes\n"
                      "Cloud\tSoftware Service\tWeb\tCard\t$9.99\tAnnually\t03/01/2026\t03/01/2027\tNo\n";
    for (int row = 0; row < rows; ++row)
        text += "Later " + QByteArray::number(row) + "\tBill\t\t\t$1.00\tAnnually\t06/01/2026\t06/01/2027\tNo\n";
    return text;
}

const QString Rent = QStringLiteral("Rent $900.00 — Overdue since 12/11/2026");

QString netflix(const QString& due)
{
    return QStringLiteral("Netflix $15.49 — %1 (12/18/2026)").arg(due);
}

}  // namespace

// A payment is told once at each lead time it reaches, and an overdue one once a day, by
// whichever copy of the program tells it first: the window at its loads and checks, a second
// window, the next start, or "--remind". On a private session bus where the test is the
// desktop's notification service.
class TestToldOnce : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void eachPaymentIsToldOncePerLeadTime();
    void aNoticeIsToldApartFromItsPayment();
    void nothingIsToldWithoutAFile();
    void aLongListIsCheckedBetweenEvents();

private:
    // Opens the data file in a window, as the program does at its start.
    void open(windowMain& window) { window.LoadSubsFromCommandLine(fixture->FilePath("subs.msd")); }
    void check(windowMain& window) { window.findChild<RunningReminders*>()->Check(); }
    // The window's own look at the clock, as at midnight.
    void newDay(windowMain& window) { window.Day().Check(); }
    void setDay(int day) { fixture->clock.set({{2026, 12, day}, 9 * 3600}); }
    QString remind();

    std::optional<QTemporaryDir> state;
    std::optional<WindowFixture<>> fixture;
    std::optional<ServiceOnItsThread> service;
};

void TestToldOnce::initTestCase()
{
    // Never the user's own bus: there, this test would stand in for their desktop.
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run under dbus-run-session");
    QVERIFY2(!QDBusConnection::sessionBus().interface()->isServiceRegistered(Service),
             "a notification service is already on this bus: run under dbus-run-session");
}

void TestToldOnce::init()
{
    QSettings().clear();
    state.emplace();
    qputenv("XDG_STATE_HOME", state->path().toLocal8Bit());
    fixture.emplace(Start);
    TestFiles::Write(fixture->FilePath("subs.msd"), dataFile());
    service.emplace();
    // Qt completes the registration in the main thread's events, which a blocked call never runs.
    QCoreApplication::processEvents();
}

void TestToldOnce::cleanup()
{
    service.reset();
    fixture.reset();
    state.reset();
}

QString TestToldOnce::remind()
{
    ReadCommandLine::RemindRequest request;
    request.file = fixture->FilePath("subs.msd");
    // No --days: the lead times chosen in the window.
    DesktopNotifier notifier;
    const ReadCommandLine::Outcome outcome = RemindCommand::Run(request, fixture->clock, notifier);
    return outcome.standardOutput;
}

void TestToldOnce::eachPaymentIsToldOncePerLeadTime()
{
    windowMain& first = *fixture->window;
    // At the start, within the default three days: only the rent, overdue.
    open(first);
    QCOMPARE(service->TakeBodies(), QStringList{Rent});
    // More lead times: Netflix, five days ahead, has reached seven, and is told at once.
    fixture->prompts.texts.enqueue("7, 3, 1, 0");
    first.Actions().leadTimes->trigger();
    QCOMPARE(service->TakeBodies(), QStringList{netflix("Due in 5 days")});
    check(first);
    windowMain second(fixture->clock, fixture->prompts);
    open(second);
    QCOMPARE(remind(), Rent + '\n' + netflix("Due in 5 days") + '\n');
    QCOMPARE(service->TakeBodies(), QStringList());

    // Two days on: three days ahead, and the rent again, once for the day.
    setDay(15);
    newDay(first);
    newDay(second);
    remind();
    QCOMPARE(service->TakeBodies(), QStringList{Rent + '\n' + netflix("Due in 3 days")});

    // The next day Netflix is still within three days: only the rent.
    setDay(16);
    newDay(second);
    newDay(first);
    QCOMPARE(service->TakeBodies(), QStringList{Rent});
    fixture->ReopenWindow();
    open(*fixture->window);
    QCOMPARE(service->TakeBodies(), QStringList());

    // Shown to nobody is not told: it is told once the service answers again.
    setDay(17);
    service->Answer(false);
    newDay(*fixture->window);
    newDay(second);
    service->Answer(true);
    QCOMPARE(service->TakeBodies(), QStringList());
    // Each window tries again a little later.
    for (windowMain* window : {&second, fixture->window.get()}) {
        QVERIFY(window->findChild<RunningReminders*>()->WillRetry());
        check(*window);
        QVERIFY(!window->findChild<RunningReminders*>()->WillRetry());
    }
    QCOMPARE(service->TakeBodies(), QStringList{Rent + '\n' + netflix("Due tomorrow")});

    // Due today, told at login; the windows have nothing left to tell.
    setDay(18);
    QCOMPARE(remind(), Rent + '\n' + netflix("Due today") + '\n');
    newDay(*fixture->window);
    newDay(second);
    QCOMPARE(service->TakeBodies(), QStringList{Rent + '\n' + netflix("Due today")});
    QVERIFY(fixture->prompts.messages.isEmpty());
}

void TestToldOnce::aNoticeIsToldApartFromItsPayment()
{
    TestFiles::Write(fixture->FilePath("subs.msd"),
                     "Box\tStreaming\tWeb\tCard\t$5.00\tMonthly\t11/20/2026\t12/20/2026\tNo\tnotice=5 days\n"
                     "Quiet\tBill\t\tBank\t$1.00\tMonthly\t11/01/2026\t12/01/2026\tYes\tremind=off\n"
                     "Gone\tBill\t\tBank\t$2.00\tMonthly\t11/10/2026\t12/10/2026\tYes\tends=12/10/2026\n");
    const QString notice = QStringLiteral("Box: cancel by 12/15/2026 to stop the renewal of 12/20/2026");
    open(*fixture->window);
    QCOMPARE(service->TakeBodies(), QStringList{notice});
    check(*fixture->window);
    QCOMPARE(remind(), notice + '\n');
    QCOMPARE(service->TakeBodies(), QStringList());

    // The renewal itself, at the lead time its notice was told at, is news of its own.
    setDay(17);
    newDay(*fixture->window);
    const QString payment = QStringLiteral("Box $5.00 — Due in 3 days (12/20/2026)");
    QCOMPARE(service->TakeBodies(), QStringList{payment});
    fixture->ReopenWindow();
    open(*fixture->window);
    QCOMPARE(remind(), payment + '\n');
    QCOMPARE(service->TakeBodies(), QStringList());
    QVERIFY(fixture->prompts.messages.isEmpty());
}

void TestToldOnce::nothingIsToldWithoutAFile()
{
    WindowRecords::Adopt(*fixture->window, {WindowRecords::Record({"Rent", "Bill", "", "Bank", "$900.00", "Monthly",
                                                                    "11/11/2026", "12/11/2026", "Yes"})});
    QSignalSpy checked(fixture->window->findChild<RunningReminders*>(), &RunningReminders::checked);
    check(*fixture->window);
    QCOMPARE(checked.size(), 1);
    QCOMPARE(service->TakeBodies(), QStringList());
}

void TestToldOnce::aLongListIsCheckedBetweenEvents()
{
    const int rows = static_cast<int>(RunningReminders::RowsPerSlice) * 2;
    TestFiles::Write(fixture->FilePath("subs.msd"), dataFile(rows));
    auto* reminders = fixture->window->findChild<RunningReminders*>();
    QSignalSpy checked(reminders, &RunningReminders::checked);
    open(*fixture->window);
    // The load has returned with the check only begun.
    QCOMPARE(checked.size(), 0);
    QVERIFY(checked.wait());
    QCOMPARE(service->TakeBodies(), QStringList{Rent});
    // A check begun again drops the one running, and tells nothing twice.
    reminders->Check();
    reminders->Check();
    QVERIFY(checked.wait());
    QCOMPARE(checked.size(), 2);
    QCOMPARE(service->TakeBodies(), QStringList());
}

QTEST_MAIN(TestToldOnce)
#include "tst_ToldOnce.moc"
