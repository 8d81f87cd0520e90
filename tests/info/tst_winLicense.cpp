/*
 * Checks the wording of the licence terms and the life of the window that shows them.
 * winLicense::Open() returns the window already there or makes a new one, and closing it schedules
 * its deletion. The tests therefore end by closing the window and delivering that deletion, so
 * that the next one starts with a fresh window. Sizes, keyboard use and title bar are checked on
 * the live window, with its controls found by object name.
 */
#include "MakerContact.h"
#include "winLicense.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

class TestWinLicense : public QObject {
    Q_OBJECT
private slots:
    void termsTextIsTheTwentyTwoLines();
    void windowShowsTheTermsOfThisProgram();
    void openTwiceGivesTheSameWindow();
    void resizingGrowsTheTextAndKeepsOkInTheCorner_data();
    void resizingGrowsTheTextAndKeepsOkInTheCorner();
    void okDestroysSoTheNextWindowShowsTheTermsAgain();
    void keyboardReadsTheWholeTextThenReachesOk_data();
    void keyboardReadsTheWholeTextThenReachesOk();
    void titleBarWithoutButtons();

private:
    // Closing merely posts the deletion, and no event loop runs between these calls to carry it
    // out, so it is delivered by hand. The reference passed in is dangling afterwards.
    static void CloseAndDelete(winLicense& window)
    {
        window.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

void TestWinLicense::termsTextIsTheTwentyTwoLines()
{
    // The comparison is exact: four of the blank-looking lines hold one space while the others are
    // empty, and join adds no line break after the last. The address and the e-mail come from
    // MakerContact, so changing them there needs no change here.
    const QString expected = QStringList{
        "📄 Donationware License Agreement",
        "",
        "Software Title: Tracker",
        "Author: Quelbrin",
        "",
        "",
        "",
        "💡 If you find this software useful, please consider supporting its development through a voluntary donation.",
        "",
        "⚖️ Terms of Use",
        " ",
        " ",
        " ",
        " ",
        "",
        "⚠️ Disclaimer",
        "\"\"",
        "",
        "💬 Contact",
        "For donations, commercial licensing, or inquiries, please visit:",
        QStringLiteral("🌐 ") + QString::fromUtf8(MakerContact::WebsiteUrl),
        QStringLiteral("✉️ ") + QString::fromUtf8(MakerContact::SupportEmail),
    }.join('\n');
    QCOMPARE(winLicense::TermsText(QStringLiteral("Tracker")), expected);
}

void TestWinLicense::windowShowsTheTermsOfThisProgram()
{
    winLicense& window = winLicense::Open();
    QVERIFY(window.isVisible());
    const QString text = window.findChild<QTextEdit*>(QStringLiteral("txtLicense"))->toPlainText();
    // The program name in the terms is taken from the executable, which must therefore be called
    // test_win_license.
    QCOMPARE(text, winLicense::TermsText(QStringLiteral("test_win_license")));
    CloseAndDelete(window);
}

void TestWinLicense::openTwiceGivesTheSameWindow()
{
    winLicense& first = winLicense::Open();
    // Hiding is not closing: the window stays alive, so Open() has to find it and show it again
    // instead of making another.
    first.hide();
    winLicense& second = winLicense::Open();
    QCOMPARE(&second, &first);
    QVERIFY(second.isVisible());
    CloseAndDelete(second);
}

void TestWinLicense::resizingGrowsTheTextAndKeepsOkInTheCorner_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("design size") << QSize(600, 576);
    QTest::newRow("larger") << QSize(900, 800);
    QTest::newRow("smaller") << QSize(300, 200);
}

void TestWinLicense::resizingGrowsTheTextAndKeepsOkInTheCorner()
{
    QFETCH(QSize, size);
    winLicense& window = winLicense::Open();
    window.resize(size);
    // Lets pending resize and layout events arrive before the geometry is read.
    QCoreApplication::processEvents();
    QCOMPARE(window.size(), size);

    const QRect text = window.findChild<QTextEdit*>(QStringLiteral("txtLicense"))->geometry();
    // The text starts at the top left, takes the full width and leaves 576 - 537 = 39 pixels below
    // it. At 900 x 800 it is 900 x 761; at 300 x 200 it is 300 x 161.
    QCOMPARE(text, QRect(0, 0, size.width(), size.height() - 576 + 537));
    const QRect ok = window.findChild<QPushButton*>(QStringLiteral("btnOK"))->geometry();
    QCOMPARE(ok.size(), QSize(84, 24));
    // The button keeps its distance from the bottom right corner: 600 - 589 = 11 pixels at the
    // right and 576 - 567 = 9 below. In a 900 x 800 window it therefore sits at (805, 767).
    QCOMPARE(size.width() - (ok.x() + ok.width()), 600 - (505 + 84));
    QCOMPARE(size.height() - (ok.y() + ok.height()), 576 - (543 + 24));
    CloseAndDelete(window);
}

void TestWinLicense::okDestroysSoTheNextWindowShowsTheTermsAgain()
{
    // A QPointer turns null when its object is destroyed, which is how the test can later tell
    // deleted from merely hidden.
    QPointer<winLicense> first = &winLicense::Open();
    auto* text = first->findChild<QTextEdit*>(QStringLiteral("txtLicense"));
    const QString original = text->toPlainText();
    text->setFocus();
    // The typed words mark this window, so a reused one would give itself away by its text.
    QTest::keyClicks(text, QStringLiteral("I agree to nothing"));
    QVERIFY(text->toPlainText() != original);

    QTest::mouseClick(first->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
    QVERIFY(!first->isVisible());
    // Opening again before the old window is gone must not bring the old one back.
    winLicense& second = winLicense::Open();
    // Delivered only after the second window is open, so both exist for a moment. The old one must
    // go and the new one must survive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    QCOMPARE(second.findChild<QTextEdit*>(QStringLiteral("txtLicense"))->toPlainText(), original);
    CloseAndDelete(second);
}

void TestWinLicense::keyboardReadsTheWholeTextThenReachesOk_data()
{
    QTest::addColumn<Qt::Key>("down");
    QTest::addColumn<Qt::Key>("up");
    QTest::addColumn<Qt::Key>("confirm");  // pressed on OK
    QTest::newRow("by pages, OK with Space") << Qt::Key_PageDown << Qt::Key_PageUp << Qt::Key_Space;
    QTest::newRow("by lines, OK with Return") << Qt::Key_Down << Qt::Key_Up << Qt::Key_Return;
}

// The text is no tab stop, yet the window opens with the keyboard in it; Tab leaves it for OK.
void TestWinLicense::keyboardReadsTheWholeTextThenReachesOk()
{
    QFETCH(Qt::Key, down);
    QFETCH(Qt::Key, up);
    QFETCH(Qt::Key, confirm);
    QPointer<winLicense> window = &winLicense::Open();
    // Small enough that the terms need scrolling.
    window->resize(300, 200);
    // The keyboard focus checked below counts only once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto* text = window->findChild<QTextEdit*>(QStringLiteral("txtLicense"));
    QCOMPARE(text->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(QApplication::focusWidget(), text);

    // The lines at the top and at the bottom of the view.
    auto lineAt = [text](int y) { return text->cursorForPosition(QPoint(0, y)).blockNumber(); };
    // Pixel rows count from 0, so this is the last visible one. Block numbers count from 0 too: 22
    // lines of terms make the last one 21, and a wrapped line is still one block.
    const int bottom = text->viewport()->height() - 1;
    const int lastLine = text->document()->blockCount() - 1;
    QCOMPARE(lineAt(0), 0);
    // If the end were already in view, the scrolling below would prove nothing.
    QVERIFY(lineAt(bottom) < lastLine);
    // The limit of 200 presses makes a view that does not scroll fail at the next check instead of
    // looping for ever.
    for (int press = 0; press < 200 && lineAt(bottom) < lastLine; ++press)
        QTest::keyClick(text, down);
    QCOMPARE(lineAt(bottom), lastLine);
    for (int press = 0; press < 200 && lineAt(0) > 0; ++press)
        QTest::keyClick(text, up);
    QCOMPARE(lineAt(0), 0);
    // A text editor may take Tab as a character to insert. Comparing with this copy after the Tab
    // shows that the key moved the focus and left the text alone.
    const QString terms = text->toPlainText();

    QTest::keyClick(text, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->findChild<QPushButton*>(QStringLiteral("btnOK")));
    QCOMPARE(text->toPlainText(), terms);
    QTest::keyClick(QApplication::focusWidget(), confirm);
    QVERIFY(!window->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
}

void TestWinLicense::titleBarWithoutButtons()
{
    winLicense& window = winLicense::Open();
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    for (const Qt::WindowType button :
         {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
        QVERIFY(!flags.testFlag(button));
    // Unlike the about window, this one can be resized, down to 64 x 64.
    QCOMPARE(window.minimumSize(), QSize(64, 64));
    QCOMPARE(window.windowTitle(), QStringLiteral("License Agreement"));
    CloseAndDelete(window);
}

QTEST_MAIN(TestWinLicense)
#include "tst_winLicense.moc"
