#include "../support/SixSubscriptions.h"
#include "OpenInProgram.h"
#include "WindowFixture.h"
#include "WindowOnBus.h"

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QTest>

#include <optional>

// "Open" on a reminder's notification, with a window of this process offered on a private
// session bus: the window raises itself only for the file it shows, and the reminder raises
// it or else starts the program.
class TestOpenFromNotification : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void raisesOnlyForTheFileItShows_data();
    void raisesOnlyForTheFileItShows();
    void opensByRaisingOrStarting_data();
    void opensByRaisingOrStarting();

private:
    std::optional<WindowFixture<>> fixture;
};

void TestOpenFromNotification::initTestCase()
{
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run under dbus-run-session");
}

void TestOpenFromNotification::init()
{
    fixture.emplace(LocalDateTime{{2026, 12, 13}, 9 * 3600});
    TestFiles::Write(fixture->FilePath("subs.msd"), SixSubscriptions);
    TestFiles::Write(fixture->FilePath("other.msd"), SixSubscriptions);
    QVERIFY(QDir(fixture->folder.path()).mkdir("sub"));
    QVERIFY(QFile::link(fixture->FilePath("subs.msd"), fixture->FilePath("link.msd")));
}

void TestOpenFromNotification::cleanup()
{
    fixture.reset();
}

void TestOpenFromNotification::raisesOnlyForTheFileItShows_data()
{
    QTest::addColumn<bool>("showsAFile");  // subs.msd open, or no file at all
    QTest::addColumn<QString>("asked");  // in the window's folder unless it says "relative"
    QTest::addColumn<bool>("raised");
    QTest::newRow("its file") << true << "subs.msd" << true;
    QTest::newRow("through a link") << true << "link.msd" << true;
    QTest::newRow("through ..") << true << "sub/../subs.msd" << true;
    QTest::newRow("relative") << true << "relative" << false;
    QTest::newRow("another file") << true << "other.msd" << false;
    QTest::newRow("no such file") << true << "absent.msd" << false;
    QTest::newRow("nothing named") << true << "" << false;
    QTest::newRow("a window with no file") << false << "subs.msd" << false;
}

void TestOpenFromNotification::raisesOnlyForTheFileItShows()
{
    QFETCH(bool, showsAFile);
    QFETCH(QString, asked);
    QFETCH(bool, raised);
    windowMain& window = *fixture->window;
    if (showsAFile)
        window.LoadSubsFromCommandLine(fixture->FilePath("subs.msd"));
    const QString shown = window.Book().FilePath();
    window.showMinimized();
    // A relative path would name the window's own file from the folder it runs in.
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(fixture->folder.path()));
    const QString path = asked == "relative" ? QString("subs.msd") : asked.isEmpty() ? asked : fixture->FilePath(asked);
    const bool answer = WindowOnBus(window).RaiseIfShowing(path);
    QVERIFY(QDir::setCurrent(before));

    QCOMPARE(answer, raised);
    QCOMPARE(window.isMinimized(), !raised);
    if (raised)
        QVERIFY(QTest::qWaitForWindowActive(&window));
    // Never loads what a peer names.
    QCOMPARE(window.Book().FilePath(), shown);
}

void TestOpenFromNotification::opensByRaisingOrStarting_data()
{
    QTest::addColumn<bool>("onTheBus");  // whether the window is offered on the bus
    QTest::addColumn<QString>("shown");  // the file the window has open
    QTest::addColumn<bool>("starts");  // whether the program is started on subs.msd
    QTest::addColumn<bool>("startFails");
    QTest::newRow("a window shows it") << true << "subs.msd" << false << false;
    QTest::newRow("a window shows another file") << true << "other.msd" << true << false;
    QTest::newRow("no window on the bus") << false << "subs.msd" << true << false;
    QTest::newRow("the program cannot start") << false << "subs.msd" << true << true;
}

void TestOpenFromNotification::opensByRaisingOrStarting()
{
    QFETCH(bool, onTheBus);
    QFETCH(QString, shown);
    QFETCH(bool, starts);
    QFETCH(bool, startFails);
    windowMain& window = *fixture->window;
    window.LoadSubsFromCommandLine(fixture->FilePath(shown));
    window.showMinimized();
    if (onTheBus)
        QVERIFY((new WindowOnBus(window))->Offer());

    QStringList started;
    const OpenInProgram opener([&started, startFails](const QString& file) {
        started.append(file);
        return !startFails;
    });
    const QString file = fixture->FilePath("subs.msd");
    const QString failure = opener.Open(file);

    QCOMPARE(started, starts ? QStringList{file} : QStringList());
    QCOMPARE(window.isMinimized(), starts);
    QCOMPARE(failure, startFails ? "Vantrell Subscriptions could not be started on " + file + "." : QString());
}

QTEST_MAIN(TestOpenFromNotification)
#include "tst_OpenFromNotification.moc"
