/*
 * Works the Details dialog from the main window with key presses and clicks, then checks the
 * record, the undo stack and the bytes of the saved file. Each case loads its lines from subs.msd
 * into a new window and selects the first row. Edits go through changeDetails, which prepares its
 * answer before the shortcut because the modal dialog holds up the caller until it closes.
 * Comparing whole lines rather than parsed values shows whether unknown keys and unusual spellings
 * survive.
 */
#include "../info/UrlRecorder.h"
#include "../support/TestFiles.h"
#include "DatedAmountList.h"
#include "ModalDriver.h"
#include "WindowFixture.h"
#include "windowDetails.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QUndoStack>

#include <functional>
#include <optional>

namespace {

// Self-renewing rows in the future of the test's clock, so nothing rolls under the test.
const QByteArray Plain = "Music\tStreaming\tApple\tPaypal\t$10.99\tMonthly\t03/15/2024\t04/15/2024\tNo\n";
// Holds what a careless rewrite would lose: an unknown key, an amount without cents ("$30") and a
// tab in the note stored as a backslash and a t.
const QByteArray WithExtras = "Gym\tBill\t\t\t$30.00\tMonthly\t03/01/2024\t04/01/2024\tYes\tnote=old\\tnote"
                              "\tcolour=red\tpaid=03/01/2024 $30.00\tpaid=02/01/2024 $30\turl=http://gym.example\n";

QByteArray joined(const SubscriptionRecord& record)
{
    // QByteArray copies the bytes, so a result taken before an edit keeps the old line while the
    // record changes.
    return QByteArray(record.joined().data(), static_cast<qsizetype>(record.joined().size()));
}

}  // namespace

// Details through the main window: Ctrl+I on the selected row, one undoable step per change,
// and what reaches the file.
class TestDetailsFlow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void detailsNeedsASelection();
    void typedNoteSurvivesSaveAndLoad();
    void undoTakesAChangeBackByteForByte_data();
    void undoTakesAChangeBackByteForByte();
    void okWithNothingChangedAddsNoStep();
    void webAddressOpensThroughTheWindowsOpener();

private:
    // Loads a file of these lines and selects the first row.
    void loadAndSelect(const QByteArray& lines);
    // Shows the window with the keyboard, so that its shortcuts reach it.
    void activate();
    // Opens Details on the selected row with Ctrl+I, acts on it, then presses OK.
    void changeDetails(const std::function<void(windowDetails& dialog)>& act);
    const QUndoStack& undoStack() const;

    // Optional, so that init can build a new window for each case and cleanup can destroy it
    // before the next one.
    std::optional<WindowFixture<>> fixture;
};

void TestDetailsFlow::init()
{
    fixture.emplace(LocalDateTime{{2024, 3, 10}, 14 * 3600});
}

void TestDetailsFlow::cleanup()
{
    fixture.reset();
}

const QUndoStack& TestDetailsFlow::undoStack() const
{
    // The stack is looked up among the window's child objects, so the window must already have
    // created it.
    return *fixture->window->findChild<QUndoStack*>();
}

void TestDetailsFlow::loadAndSelect(const QByteArray& lines)
{
    TestFiles::Write(fixture->FilePath("subs.msd"), lines);
    fixture->window->LoadSubsFromCommandLine(fixture->FilePath("subs.msd"));
    fixture->window->listBox_subs->SelectRow(0);
}

void TestDetailsFlow::activate()
{
    fixture->window->show();
    fixture->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fixture->window.get()));
}

void TestDetailsFlow::changeDetails(const std::function<void(windowDetails& dialog)>& act)
{
    windowMain& window = *fixture->window;
    activate();
    bool opened = false;
    // Set up before the key press, since keySequence does not return until the dialog has been
    // closed from inside this function.
    ModalDriver::WhenModalOpens([&](QDialog& dialog) {
        opened = true;
        act(static_cast<windowDetails&>(dialog));
        static_cast<windowDetails&>(dialog).btn_ok->click();
    });
    QTest::keySequence(&window, QKeySequence("Ctrl+I"));
    // Without this flag a shortcut that opened nothing would skip the edits unnoticed.
    QVERIFY(opened);
}

void TestDetailsFlow::detailsNeedsASelection()
{
    loadAndSelect(Plain);
    // loadAndSelect has just selected a row, so the selection is taken away again.
    fixture->window->listBox_subs->clearSelection();
    fixture->window->Actions().details->trigger();
    QCOMPARE(fixture->prompts.messages, QStringList{"Select a row first."});
}

void TestDetailsFlow::typedNoteSurvivesSaveAndLoad()
{
    loadAndSelect(Plain);
    changeDetails([](windowDetails& dialog) {
        QTest::keyClicks(dialog.input_note, "Family plan");
        // Tab and Return have to end up in the note as text, not move the focus or press OK.
        QTest::keyClick(dialog.input_note, Qt::Key_Tab);
        QTest::keyClicks(dialog.input_note, "shared");
        QTest::keyClick(dialog.input_note, Qt::Key_Return);
        QTest::keyClicks(dialog.input_note, "Cancel by phone");
    });
    fixture->window->Actions().saveInPlace->trigger();
    // The note goes in before the final line break. Its tab and line break are written as two
    // characters each, so the record stays on one line with its fields intact.
    QCOMPARE(TestFiles::Contents(fixture->FilePath("subs.msd")),
             QByteArray(Plain).insert(Plain.size() - 1, "\tnote=Family plan\\tshared\\nCancel by phone"));

    loadAndSelect(TestFiles::Contents(fixture->FilePath("subs.msd")));
    QString shown;
    // Changes nothing; the dialog is opened only to read the note back.
    changeDetails([&](windowDetails& dialog) { shown = dialog.input_note->toPlainText(); });
    QCOMPARE(shown, QString("Family plan\tshared\nCancel by phone"));
    QVERIFY(fixture->prompts.messages.isEmpty());
}

void TestDetailsFlow::undoTakesAChangeBackByteForByte_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("nine fields, extras added") << Plain;
    QTest::newRow("extras changed, an unknown key among them") << WithExtras;
}

void TestDetailsFlow::undoTakesAChangeBackByteForByte()
{
    QFETCH(QByteArray, file);
    loadAndSelect(file);
    // Held through edit and undo: both work on this same record, so it can be compared afterwards.
    const RecordPtr record = fixture->window->Book().SubsMasterData().front();
    const QByteArray before = joined(*record);
    changeDetails([](windowDetails& dialog) {
        dialog.input_note->setPlainText("new note");
        dialog.input_url->setText("https://example.com");
        dialog.list_payments->btn_add->click();
        dialog.list_payments->table->setCurrentCell(0, 0);
        dialog.list_payments->btn_remove->click();
    });
    // Makes sure there is something to undo; the note, address and payment edits then have to form
    // a single step.
    QVERIFY(joined(*record) != before);
    QCOMPARE(undoStack().count(), 1);
    QCOMPARE(fixture->window->Actions().undo->text(), QString("Undo Change Details"));
    QVERIFY(fixture->window->Book().UpdatedData());

    activate();
    QTest::keySequence(fixture->window.get(), QKeySequence("Ctrl+Z"));
    QCOMPARE(joined(*record), before);
    // Tabs separate fields, so the count is tabs plus one: 8 + 1 = 9 for Plain, 13 + 1 = 14 for
    // WithExtras. Fields added by the dialog must be gone, not just emptied.
    QCOMPARE(record->size(), static_cast<std::size_t>(file.count('\t') + 1));
    fixture->window->Actions().saveInPlace->trigger();
    QCOMPARE(TestFiles::Contents(fixture->FilePath("subs.msd")), file);
}

void TestDetailsFlow::okWithNothingChangedAddsNoStep()
{
    loadAndSelect(WithExtras);
    // OK is still pressed. WithExtras is the harder case, since respelling "$30" or dropping the
    // unknown key would count as a change.
    changeDetails([](windowDetails&) {});
    QCOMPARE(undoStack().count(), 0);
    QVERIFY(!fixture->window->Book().UpdatedData());
    QVERIFY(!fixture->window->Actions().undo->isEnabled());
}

void TestDetailsFlow::webAddressOpensThroughTheWindowsOpener()
{
    loadAndSelect(WithExtras);
    // Must exist before the click, so that the address is recorded here.
    UrlRecorder browser;
    changeDetails([](windowDetails& dialog) { dialog.btn_openUrl->click(); });
    QCOMPARE(browser.opened, QList<QUrl>{QUrl("http://gym.example")});
}

QTEST_MAIN(TestDetailsFlow)
#include "tst_DetailsFlow.moc"
