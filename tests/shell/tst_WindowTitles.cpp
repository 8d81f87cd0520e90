#include "FixedClock.h"
#include "ScriptedPrompts.h"
#include "VantrellSubscriptions.h"
#include "winAbout.h"
#include "winLicense.h"
#include "windowAddSub.h"
#include "windowEditSub.h"
#include "windowMain.h"
#include "window_PDFView.h"

#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

// The title as the X window manager reads it (_NET_WM_NAME). Qt adds the application's
// display name there to a title that does not end with it, which neither windowTitle()
// nor the window handle's title shows.
QString titleOnX(const QWidget& window)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {"-id", QString::number(window.winId()), "_NET_WM_NAME"});
    if (!xprop.waitForFinished(10000))
        return QStringLiteral("(xprop did not answer)");
    // _NET_WM_NAME(UTF8_STRING) = "the title"
    const QString line = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    const qsizetype start = line.indexOf(QLatin1String(" = \""));
    if (start < 0 || !line.endsWith(QLatin1Char('"')))
        return "(unexpected: " + line + ")";
    return line.mid(start + 4, line.size() - start - 5);
}

bool onX()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

}  // namespace

// Each window's title as its user sees it, exactly, with the real application object.
class TestWindowTitles : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void shownTitle_data();
    void shownTitle();
    void shownTitleOnAnXServer();

private:
    QWidget* open(const QString& window);

    FixedClock clock{{{2024, 3, 10}, 14 * 3600}};
    ScriptedPrompts prompts;
    std::unique_ptr<QWidget> owned;
    QPointer<QWidget> shared;  // a window that its class keeps, or that closing destroys
};

QWidget* TestWindowTitles::open(const QString& window)
{
    const QDate today(2024, 3, 10);
    const MessageSink noMessages = [](const QString&) {};
    if (window == "main")
        owned = std::make_unique<windowMain>(clock, prompts);
    else if (window == "add")
        owned = std::make_unique<windowAddSub>(today, noMessages);
    else if (window == "edit")
        owned = std::make_unique<windowEditSub>(SubscriptionRecord{"Netflix", "Streaming"}, today, noMessages);
    else if (window == "PDF view")
        shared = window_PDFView::Instance();
    else if (window == "About")
        shared = &winAbout::Instance();
    else if (window == "terms")
        shared = &winLicense::Open();
    QWidget* widget = owned ? owned.get() : shared.data();
    widget->show();
    return widget;
}

void TestWindowTitles::cleanup()
{
    owned.reset();
    if (shared)
        shared->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestWindowTitles::shownTitle_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::newRow("main") << "main" << "Vantrell Subscriptions";
    QTest::newRow("add") << "add" << "Vantrell Subscriptions - Add Subscription";
    QTest::newRow("edit") << "edit" << "Vantrell Subscriptions - Edit Subscription";
    QTest::newRow("PDF view") << "PDF view" << "Vantrell Subscriptions - PDF View";
    QTest::newRow("About") << "About" << "About";
    QTest::newRow("terms") << "terms" << "License Agreement";
}

void TestWindowTitles::shownTitle()
{
    QFETCH(QString, window);
    QFETCH(QString, title);
    QWidget* widget = open(window);
    QVERIFY(QTest::qWaitForWindowExposed(widget));
    QCOMPARE(widget->windowHandle()->title(), title);
    if (onX())
        QCOMPARE(titleOnX(*widget), title);
}

// The same windows on a virtual X server of their own, where the window manager's title
// can be read back.
void TestWindowTitles::shownTitleOnAnXServer()
{
    if (onX())
        QSKIP("shownTitle has read the titles from this X server");
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
        QSKIP("needs Xvfb and xprop");

    QProcess server;
    server.start(xvfb, {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"});
    QVERIFY2(server.waitForStarted(), qPrintable(server.errorString()));
    const auto stopServer = qScopeGuard([&server] {
        server.terminate();
        if (!server.waitForFinished(5000)) {
            server.kill();
            server.waitForFinished();
        }
    });
    while (!server.canReadLine())  // the server names its display once it is ready
        QVERIFY2(server.waitForReadyRead(20000), "Xvfb did not start");
    const QString display = ":" + QString::fromLatin1(server.readLine()).trimmed();

    QProcess test;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("DISPLAY", display);
    test.setProcessEnvironment(environment);
    test.setProcessChannelMode(QProcess::MergedChannels);
    test.start(QCoreApplication::applicationFilePath(), {"shownTitle"});
    QVERIFY(test.waitForStarted());
    if (!test.waitForFinished(120000))
        test.kill();
    if (test.exitStatus() != QProcess::NormalExit || test.exitCode() != 0) {
        qWarning().noquote() << QString::fromUtf8(test.readAll());
        QFAIL("a title differs on the X server; that run's report is above");
    }
}

// The real application object, as it sets the names the window system shows.
int main(int argc, char* argv[])
{
    VantrellSubscriptions app(argc, argv);
    TestWindowTitles test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_WindowTitles.moc"
