/*
 * Checks the about window: the program name and version it derives, its labels and frame, what its
 * controls open, and that it cannot be built without the donation picture. Most tests share the
 * one window from winAbout::Instance and reach its controls by object name through Find. A test
 * that changes shared state therefore puts it back, be it the font, the visibility or the
 * picture's path.
 */
#include "DonationPicture.h"
#include "MakerContact.h"
#include "ProgramIdentity.h"
#include "UrlRecorder.h"
#include "winAbout.h"
#include "winLicense.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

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
    void webAddressIsNeverCut_data();
    void webAddressIsNeverCut();
    void licenseButtonShowsOneTermsWindow();
    void titleBarWithoutButtonsAndFixedSize();
    void unreadableDonationPictureFailsTheWindow();

private:
    // The object name and the type must both match; findChild gives null otherwise. The names are
    // spelled as the window sets them, lblCopywrite included, so renaming a control there means
    // renaming it here.
    template <typename Control>
    static Control* Find(const char* name)
    {
        return winAbout::Instance().findChild<Control*>(QString::fromLatin1(name));
    }
};

// Qt Test runs this once before the other tests. The version has to be set before the shared
// window is first made, and its fourth number lets labelsNameThisProgram see that the label drops
// it.
void TestWinAbout::initTestCase()
{
    QCoreApplication::setApplicationVersion(QStringLiteral("3.0.2.0"));
}

void TestWinAbout::programNameDropsTheExtension_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("windows executable") << "/opt/apps/Tracker.exe" << "Tracker";
    QTest::newRow("no extension") << "/usr/bin/vantrell-subscriptions" << "vantrell-subscriptions";
    // Only the .exe at the end goes; the earlier dot belongs to the name.
    QTest::newRow("dots in the name") << "/opt/my.tracker.exe" << "my.tracker";
    // The whole name is shorter than the four characters of .exe, so cutting four without looking
    // would ruin it.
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
    // The parts are read as numbers, so 03 shows as 3 and 00 as 0.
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
    QVERIFY(!about.isVisible());

    about.Show();
    QVERIFY(about.isVisible());
    // OK hides the window and does not destroy it: the same reference is shown again below, and
    // Instance still returns it.
    QTest::mouseClick(Find<QPushButton>("Button1"), Qt::LeftButton);
    QVERIFY(!about.isVisible());

    about.Show();
    QVERIFY(about.isVisible());
    QCOMPARE(&winAbout::Instance(), &about);
    about.hide();
}

void TestWinAbout::labelsNameThisProgram()
{
    // The name comes from the running executable, here the test program itself, so renaming that
    // build target changes the expected text.
    QCOMPARE(Find<QLabel>("lblProgramName")->text(), QStringLiteral("test_win_about"));
    QCOMPARE(Find<QLabel>("lblVersionNumber")->text(), QStringLiteral("3.0.2"));
    const QString copyright = Find<QLabel>("lblCopywrite")->text();
    QVERIFY(copyright.contains(QStringLiteral("Quelbrin")));
    QVERIFY(copyright.contains(QStringLiteral("Vantrell Software")));
    QCOMPARE(Find<QLabel>("lblLink")->text(), QString::fromUtf8(MakerContact::WebsiteUrl));
}

void TestWinAbout::pressOpensTheConfiguredAddress_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QUrl>("address");
    QTest::newRow("web address") << "lblLink" << QUrl(QString::fromUtf8(MakerContact::WebsiteUrl));
    QTest::newRow("donation picture") << "imgDonate" << QUrl(QString::fromUtf8(MakerContact::DonationUrl));
}

void TestWinAbout::pressOpensTheConfiguredAddress()
{
    QFETCH(QString, control);
    QFETCH(QUrl, address);
    // The recorder has to be in place before the press, or the address would go to the real
    // opener. Its destructor puts the earlier handler back.
    UrlRecorder recorder;
    // A press without a release is enough, so the address opens on the way down. Comparing the
    // whole list also fails if it opens twice.
    QTest::mousePress(Find<QLabel>(control.toLatin1().constData()), Qt::LeftButton);
    QCOMPARE(recorder.opened, QList<QUrl>{address});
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
    auto* link = Find<QLabel>("lblLink");
    const QFont before = link->font();
    QFont font = before;
    font.setPixelSize(pixelSize);
    link->setFont(font);
    const QString address = QString::fromUtf8(MakerContact::WebsiteUrl);
    const QString shown = link->text();
    // The font goes back before the first check, because a failing QVERIFY returns at once and
    // would leave the shared window with the test's font. The text was read right after setFont,
    // so the label must shorten it during the font change, without waiting for the event loop.
    link->setFont(before);

    constexpr int LinkWidth = 200;  // as laid out
    QVERIFY2(QFontMetrics(font).horizontalAdvance(shown) <= LinkWidth, qPrintable(shown));
    // The tooltip carries the full address whether or not the label had to shorten it.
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
    // topLevelWidgets lists hidden windows too, so a second terms window would be counted even if
    // it never showed.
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
    const Qt::WindowFlags flags = about.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    // CustomizeWindowHint turns off the default title bar hints, which leaves the title without
    // the three buttons below.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    for (const Qt::WindowType button :
         {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
        QVERIFY(!flags.testFlag(button));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(about.minimumSize(), QSize(234, 398));
    QCOMPARE(about.maximumSize(), QSize(234, 398));
    QCOMPARE(about.windowTitle(), QStringLiteral("About"));
}

void TestWinAbout::unreadableDonationPictureFailsTheWindow()
{
    // SetResourcePath returns the path it replaces, kept here to be restored. The test builds its
    // own window, since Instance returns one that already has its picture.
    const QString kept = DonationPicture::SetResourcePath(QStringLiteral(":/no-such-picture.png"));
    try {
        winAbout window;
        QFAIL("the window was made without its picture");
    } catch (const std::runtime_error& error) {
        QVERIFY(QString::fromUtf8(error.what()).contains(QStringLiteral("no-such-picture.png")));
    }
    DonationPicture::SetResourcePath(kept);
    // After the failed load the restored path must load again, so neither the failure nor the bad
    // path sticks. A second Get returns the same object: the picture is loaded once and shared.
    const QPixmap& picture = DonationPicture::Get();
    QCOMPARE(picture.size(), QSize(190, 105));
    QCOMPARE(&DonationPicture::Get(), &picture);
}

QTEST_MAIN(TestWinAbout)
#include "tst_winAbout.moc"
