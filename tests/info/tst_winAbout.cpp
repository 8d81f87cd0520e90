/*
 * Drives the about window with mouse, key and accessibility events, then checks its labels, the
 * addresses it asks to open, its tab order and how it draws keyboard focus. Find looks controls up
 * by object name in the one window winAbout::Instance() hands out, so a test that changes that
 * window has to put it back for those that follow. Tests that depend on keyboard focus build a
 * window of their own instead. A UrlRecorder stands in for the browser while an address is being
 * opened. The version is set in initTestCase, before a test touches the window.
 */
#include "DonationPicture.h"
#include "LinkButton.h"
#include "MakerContact.h"
#include "ProgramIdentity.h"
#include "ReadableColour.h"
#include "UrlRecorder.h"
#include "winAbout.h"
#include "winLicense.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <stdexcept>

namespace {

// The key colours of qt6ct's "darker" scheme, as a user with a dark desktop theme has them.
QPalette DarkPalette()
{
    // The two-colour constructor takes the button colour, then the window colour, and works out
    // the other roles from them. Highlight and Link are set afterwards, so they don't depend on
    // what it picks. QColor ignores the alpha byte of such a number, which makes these values
    // opaque.
    QPalette palette(QColor(0x424245), QColor(0x222020));
    palette.setColor(QPalette::Highlight, QColor(0x12608a));
    palette.setColor(QPalette::Link, QColor(0x0986d3));
    return palette;
}

}  // namespace

class TestWinAbout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void programNameDropsTheExtension_data();
    void programNameDropsTheExtension();
    void versionShowsThreeNumbers_data();
    void versionShowsThreeNumbers();
    void oneSharedWindowThatOkHides();
    void labelsNameThisProgram();
    void pressOpensTheConfiguredAddress_data();
    void pressOpensTheConfiguredAddress();
    void tabGoesThroughTheControlsAsSeen();
    void screenReadersFindButtonsThatOpen_data();
    void screenReadersFindButtonsThatOpen();
    void keyboardFocusIsFramed_data();
    void keyboardFocusIsFramed();
    void webAddressIsNeverCut_data();
    void webAddressIsNeverCut();
    void licenseButtonShowsOneTermsWindow();
    void titleBarWithoutButtonsAndFixedSize();
    void unreadableDonationPictureFailsTheWindow();

private:
    // Searches the shared window's children at any depth and gives null when the name or the type
    // does not match. Callers use the result unchecked, so renaming a control in the window
    // crashes these tests rather than failing them neatly.
    template <typename Control>
    static Control* Find(const char* name)
    {
        return winAbout::Instance().findChild<Control*>(QString::fromLatin1(name));
    }
};

void TestWinAbout::initTestCase()
{
    QCoreApplication::setApplicationVersion(QStringLiteral("3.0.2.0"));
}

// Only a trailing extension may go: "my.tracker.exe" keeps its inner dot and becomes "my.tracker".
// "ab" is shorter than ".exe", so code that looks at the last four characters must check the
// length first.
void TestWinAbout::programNameDropsTheExtension_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("windows executable") << "/opt/apps/Tracker.exe" << "Tracker";
    QTest::newRow("no extension") << "/usr/bin/vantrell-subscriptions" << "vantrell-subscriptions";
    QTest::newRow("dots in the name") << "/opt/my.tracker.exe" << "my.tracker";
    QTest::newRow("shorter than an extension") << "/opt/ab" << "ab";
}

void TestWinAbout::programNameDropsTheExtension()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(ProgramIdentity::ProgramName(path), name);
}

void TestWinAbout::versionShowsThreeNumbers_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("shown");
    QTest::newRow("fourth number dropped") << "3.0.2.0" << "3.0.2";
    QTest::newRow("several digits") << "10.21.300.4" << "10.21.300";
    QTest::newRow("leading zeros") << "03.00.02.00" << "3.0.2";
    QTest::newRow("missing numbers count as zero") << "4.1" << "4.1.0";
}

void TestWinAbout::versionShowsThreeNumbers()
{
    QFETCH(QString, version);
    QFETCH(QString, shown);
    QCOMPARE(ProgramIdentity::ShortVersion(version), shown);
}

void TestWinAbout::oneSharedWindowThatOkHides()
{
    winAbout& about = winAbout::Instance();
    QCOMPARE(&winAbout::Instance(), &about);
    // Holds as long as no earlier test has left the shared window showing; Qt Test runs the slots
    // in the order they are declared.
    QVERIFY(!about.isVisible());

    about.Show();
    QVERIFY(about.isVisible());
    QTest::mouseClick(Find<QPushButton>("Button1"), Qt::LeftButton);
    QVERIFY(!about.isVisible());

    // Showing it again after OK proves that the button hid the window and did not destroy it, so
    // the reference taken at the start is still good.
    about.Show();
    QVERIFY(about.isVisible());
    QCOMPARE(&winAbout::Instance(), &about);
    about.hide();
}

void TestWinAbout::labelsNameThisProgram()
{
    // The name comes from the running executable, so this test passes only while the test program
    // is built as test_win_about.
    QCOMPARE(Find<QLabel>("lblProgramName")->text(), QStringLiteral("test_win_about"));
    QCOMPARE(Find<QLabel>("lblVersionNumber")->text(), QStringLiteral("3.0.2"));
    const QString copyright = Find<QLabel>("lblCopywrite")->text();
    QVERIFY(copyright.contains(QStringLiteral("Quelbrin")));
    QVERIFY(copyright.contains(QStringLiteral("Vantrell Software")));
    // Asks for the text as drawn, which may be shortened. At the window's usual font the address
    // fits, so it must be complete here.
    QCOMPARE(Find<LinkButton>("lblLink")->ShownText(), QString::fromUtf8(MakerContact::WebsiteUrl));
}

void TestWinAbout::pressOpensTheConfiguredAddress_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QUrl>("address");
    QTest::addColumn<int>("key");  // none: the mouse
    const QList<std::pair<const char*, int>> ways{
        {"mouse press", 0}, {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}, {"Space", Qt::Key_Space}};
    // Four ways for each of two controls make eight rows. Key 0 is not sent as a key; it tells the
    // test to use the mouse.
    for (const auto& [way, key] : ways) {
        QTest::addRow("web address, %s", way) << "lblLink" << QUrl(QString::fromUtf8(MakerContact::WebsiteUrl)) << key;
        QTest::addRow("donation picture, %s", way)
            << "imgDonate" << QUrl(QString::fromUtf8(MakerContact::DonationUrl)) << key;
    }
}

void TestWinAbout::pressOpensTheConfiguredAddress()
{
    QFETCH(QString, control);
    QFETCH(QUrl, address);
    QFETCH(int, key);
    // Must exist before the press. Its destructor puts the earlier handler back even when a failed
    // QCOMPARE returns early.
    UrlRecorder recorder;
    auto* link = Find<LinkButton>(control.toLatin1().constData());
    // The mouse rows send a press without its release, because the address has to open on the
    // press already. The check below would fail for a button that waits for the full click.
    if (key == 0)
        QTest::mousePress(link, Qt::LeftButton);
    else
        QTest::keyClick(link, Qt::Key(key));
    QCOMPARE(recorder.opened, QList<QUrl>{address});
    // A button's own click, which follows, opens nothing more.
    QTest::mouseRelease(link, Qt::LeftButton);
    // Keeps the event loop running for a while, so that a second opening that was queued or
    // delayed would be recorded before the list is compared again.
    QTest::qWait(200);
    QCOMPARE(recorder.opened, QList<QUrl>{address});
}

void TestWinAbout::tabGoesThroughTheControlsAsSeen()
{
    // A window of its own: the headless screen never takes the keyboard back from a window
    // hidden and shown again.
    winAbout about;
    about.Show();
    QVERIFY(QTest::qWaitForWindowActive(&about));
    // Starting on the last control of the expected order makes the first Tab wrap round to
    // lblLink. Four presses then go through the whole ring and end on btnLicense again.
    about.findChild<QPushButton*>(QStringLiteral("btnLicense"))->setFocus();
    const QStringList seen{"lblLink", "imgDonate", "Button1", "btnLicense"};
    QStringList reached;
    for (int press = 0; press < seen.size(); ++press) {
        // The focus widget is asked for anew at each press, since the key must go to the control
        // the previous Tab reached.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(reached, seen);
}

void TestWinAbout::screenReadersFindButtonsThatOpen_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QUrl>("address");
    QTest::newRow("web address") << "lblLink" << "Open the maker's web site"
                                 << QUrl(QString::fromUtf8(MakerContact::WebsiteUrl));
    QTest::newRow("donation picture") << "imgDonate" << "Open the donation page"
                                      << QUrl(QString::fromUtf8(MakerContact::DonationUrl));
}

void TestWinAbout::screenReadersFindButtonsThatOpen()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QUrl, address);
    // Qt owns the interface and keeps it in a cache, so it is not deleted here.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(Find<QWidget>(control.toLatin1().constData()));
    QVERIFY(reader);
    // Either role tells a screen reader that the control can be activated. On failure the message
    // gives the number of the role found.
    QVERIFY2(reader->role() == QAccessible::Button || reader->role() == QAccessible::Link,
             qPrintable(QString::number(reader->role())));
    QCOMPARE(reader->text(QAccessible::Name), name);
    QVERIFY(reader->state().focusable);
    QAccessibleActionInterface* actions = reader->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    UrlRecorder recorder;
    // Takes the route assistive software uses, with no mouse or key event, so handling presses in
    // the event handlers alone would not pass.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(recorder.opened, QList<QUrl>{address});
}

void TestWinAbout::keyboardFocusIsFramed_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("dark");
    for (const char* control : {"lblLink", "imgDonate"}) {
        QTest::addRow("%s, light theme", control) << control << false;
        QTest::addRow("%s, dark theme", control) << control << true;
    }
}

// Reached by Tab, the control looks different, and what changed stands out from the window.
void TestWinAbout::keyboardFocusIsFramed()
{
    QFETCH(QString, control);
    QFETCH(bool, dark);
    // A window of its own also keeps the dark palette away from the shared one.
    winAbout about;
    if (dark)
        about.setPalette(DarkPalette());
    about.Show();
    QVERIFY(QTest::qWaitForWindowActive(&about));
    auto* link = about.findChild<LinkButton*>(control);
    // Focus is parked on another control of the same active window, so the two pictures differ by
    // the focus and not by the window becoming active.
    about.findChild<QPushButton*>(QStringLiteral("Button1"))->setFocus();
    const QImage unfocused = link->grab().toImage();
    // From Button1, Tab passes btnLicense and reaches lblLink at the second press and imgDonate at
    // the third, hence the limit of three. Real Tab presses are used because a control may draw
    // focus differently when it is set by code.
    for (int press = 0; press < 3 && QApplication::focusWidget() != link; ++press)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), link);
    const QImage focused = link->grab().toImage();

    QCOMPARE(focused.size(), unfocused.size());
    const QColor window = about.palette().color(QPalette::Window);
    // 1 is the lowest contrast there is, so if no pixel qualifies the final check fails. Only
    // pixels that changed and were plain window colour before count; a change inside the text or
    // the picture does not.
    double strongest = 1;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            if (focused.pixel(x, y) != unfocused.pixel(x, y) && unfocused.pixelColor(x, y) == window)
                strongest = std::max(strongest, ReadableColour::Contrast(focused.pixelColor(x, y), window));
    // The non-text contrast a focus indicator needs (WCAG 2.1, 1.4.11).
    QVERIFY2(strongest >= 3, qPrintable(QString::number(strongest)));
}

void TestWinAbout::webAddressIsNeverCut_data()
{
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("elided");
    QTest::newRow("the usual size") << 12 << false;
    QTest::newRow("a large font") << 40 << true;
}

void TestWinAbout::webAddressIsNeverCut()
{
    QFETCH(int, pixelSize);
    QFETCH(bool, elided);
    auto* link = Find<LinkButton>("lblLink");
    const QFont before = link->font();
    QFont font = before;
    font.setPixelSize(pixelSize);
    link->setFont(font);
    const QString address = QString::fromUtf8(MakerContact::WebsiteUrl);
    const QString shown = link->ShownText();
    // The shared window gets its font back before the first check, because a failed check returns
    // at once and would leave the large font to later tests. The shown text had to be read before
    // this.
    link->setFont(before);

    constexpr int LinkWidth = 200;  // as laid out
    // Measures with the test's own font, since the link has its old one again by now.
    QVERIFY2(QFontMetrics(font).horizontalAdvance(shown) <= LinkWidth, qPrintable(shown));
    // The tooltip carries the full address whether or not the shown text is shortened.
    QCOMPARE(link->toolTip(), address);
    if (!elided) {
        QCOMPARE(shown, address);
        return;
    }
    // Both ends stay: the scheme and the site's last letters.
    QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown));
    QVERIFY(shown.startsWith(address.left(2)));
    QVERIFY(shown.endsWith(address.right(2)));
}

void TestWinAbout::licenseButtonShowsOneTermsWindow()
{
    // The list of top-level widgets includes hidden windows, so a second terms window would be
    // counted even if it were not showing.
    auto termsWindows = [] {
        QList<winLicense*> found;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* terms = qobject_cast<winLicense*>(window))
                found.append(terms);
        return found;
    };
    QPushButton* btnLicense = Find<QPushButton>("btnLicense");
    QTest::mouseClick(btnLicense, Qt::LeftButton);
    QTest::mouseClick(btnLicense, Qt::LeftButton);
    const QList<winLicense*> shown = termsWindows();
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.first()->isVisible());
    shown.first()->close();
}

void TestWinAbout::titleBarWithoutButtonsAndFixedSize()
{
    const winAbout& about = winAbout::Instance();
    // CustomizeWindowHint turns off the default title bar hints, leaving just those asked for by
    // name.
    const Qt::WindowFlags flags = about.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    for (const Qt::WindowType button :
         {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
        QVERIFY(!flags.testFlag(button));
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    QCOMPARE(about.minimumSize(), QSize(234, 398));
    QCOMPARE(about.maximumSize(), QSize(234, 398));
    QCOMPARE(about.windowTitle(), QStringLiteral("About"));
}

void TestWinAbout::unreadableDonationPictureFailsTheWindow()
{
    // The call returns the path used until now, kept so that it can be put back. Earlier tests
    // have already built the shared window, so the new path must take effect for windows made
    // later.
    const QString kept = DonationPicture::SetResourcePath(QStringLiteral(":/no-such-picture.png"));
    try {
        winAbout window;
        QFAIL("the window was made without its picture");
    } catch (const std::runtime_error& error) {
        QVERIFY(QString::fromUtf8(error.what()).contains(QStringLiteral("no-such-picture.png")));
    }
    // With the old path back the picture has to load, so the failed attempt must not be
    // remembered. The last check compares addresses: repeated calls give the same object.
    DonationPicture::SetResourcePath(kept);
    const QPixmap& picture = DonationPicture::Get();
    QCOMPARE(picture.size(), QSize(190, 105));
    QCOMPARE(&DonationPicture::Get(), &picture);
}

QTEST_MAIN(TestWinAbout)
#include "tst_winAbout.moc"
