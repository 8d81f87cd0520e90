/*
 * Presses keys, triggers menu entries and sends drag events to the main window, then checks what
 * the list, the totals and the prompts show. A new window fixture is built before each test row
 * and destroyed after it, so no records, undo steps or recent files pass from one row to the next.
 * A command that opens a modal dialog does not return until the dialog closes, so a test first
 * gives ModalDriver a callback that answers it and only then sends the key. Other questions are
 * answered from queues in fixture->prompts, filled before the command and read after it. The tests
 * that type into the main window call showActive first, since keys and focus depend on the active
 * window.
 */
#include "../support/TestFiles.h"
#include "CustomButton.h"
#include "FindField.h"
#include "ModalDriver.h"
#include "RecentFiles.h"
#include "WindowFixture.h"
#include "WindowRecords.h"
#include "windowAddSub.h"
#include "windowEditSub.h"

#include <QAction>
#include <QActionGroup>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QSettings>
#include <QTest>

#include <optional>

using WindowRecords::Record;

namespace {

// Keys sent while a just-opened dialog is not yet active would reach the window's own
// shortcuts (Return opening a second edit dialog); a busy machine activates it late.
void typeOnlyOnceActive(QDialog& dialog)
{
    // qFail records the failure but does not end the callback, so the callers still go on to close
    // their dialog and the modal loop can end.
    if (!QTest::qWaitForWindowActive(&dialog))
        QTest::qFail("the dialog never became active", __FILE__, __LINE__);
}

// The menus as a user reads them: each item's text and shortcut, in order.
QStringList menuItems(QMenuBar* bar)
{
    // Expects each entry of the bar to hold a menu. Submenus are not opened: Sort By gives one
    // line, as any item without a shortcut does.
    QStringList items;
    for (QAction* menu : bar->actions()) {
        for (QAction* item : menu->menu()->actions()) {
            if (item->isSeparator())
                continue;
            // toString without an argument gives the portable form, so the expected texts read
            // Ctrl+S on every platform. A menu "&File" with the item "Save" gives "File > Save
            // (Ctrl+S)"; the ampersand is taken out of the menu's text only, so one in an item's
            // text would show up in the comparison.
            const QString shortcut = item->shortcut().toString();
            items.append(menu->text().remove('&') + " > " + item->text() + (shortcut.isEmpty() ? "" : " (" + shortcut + ")"));
        }
    }
    return items;
}

}  // namespace

// Everything the window does can be done from the keyboard, and taken back.
class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void menusNameTheirShortcuts();
    void buttonsNameTheirShortcuts();
    void focusStartsInTheListAndTabGoesRound();
    void sortByMenuSortsAsTheHeaderDoes();
    void rowKeysActOnTheRowWithTheFocusFrame();
    // QtTest pairs a slot ending in _data with the test of the same name and runs that test once
    // for each row, with init and cleanup around every row.
    void shortcutsReachEveryCommand_data();
    void shortcutsReachEveryCommand();
    void rowKeysEditAndDelete();
    void undoAndRedoTakeBackEachChange();
    void recentFilesOpenAndClear();
    void droppedFileLoadsAfterTheQuestion();
    void escapeClosesTheSideWindows_data();
    void escapeClosesTheSideWindows();

private:
    void showActive();
    // Gives the list the keyboard, as after a click on it.
    void focusList();

    // Optional because the test object lives for the whole run while the window must not: init
    // fills it and cleanup empties it.
    std::optional<WindowFixture<>> fixture;
};

// The settings are cleared before the window is built, so that nothing a former test stored is
// there when it starts. The date is fixed because the totals depend on it: the undo test has
// records due on 20 and 21 March 2024 and expects them to count as still due on any day it is run.
void TestKeyboard::init()
{
    QSettings().clear();
    fixture.emplace(LocalDateTime{{2024, 3, 10}, 14 * 3600});
}

// Also runs after a failed test. Without it the old window would live on until the next init
// replaces it, which is after the settings have been cleared.
void TestKeyboard::cleanup()
{
    fixture.reset();
}

// The window system activates a window in its own time, hence the wait. QVERIFY returns from this
// helper only: the failure is recorded, but the calling test goes on.
void TestKeyboard::showActive()
{
    fixture->window->show();
    fixture->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fixture->window.get()));
}

void TestKeyboard::focusList()
{
    // A dialog that has just closed may have left the window inactive, and a widget in an inactive
    // window does not become the application's focus widget.
    fixture->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fixture->window.get()));
    fixture->window->listBox_subs->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(fixture->window->listBox_subs));
}

// Compares the whole list at once, so an item added, removed, renamed or moved fails here until
// the expected list is changed with it.
void TestKeyboard::menusNameTheirShortcuts()
{
    QCOMPARE(menuItems(fixture->window->menuBar), (QStringList{
                 "File > Load Data… (Ctrl+O)", "File > Open Recent", "File > Save (Ctrl+S)",
                 "File > Save Data… (Ctrl+Shift+S)", "File > Export To Excel… (Ctrl+E)", "File > Export to PDF… (Ctrl+Shift+E)", "File > Export Calendar…",
                 "File > Export CSV…", "File > Import CSV…", "File > Print… (Ctrl+P)", "File > Remind Me at Login",
                 "File > Quit (Ctrl+Q)", "Edit > Undo (Ctrl+Z)", "Edit > Redo (Ctrl+Shift+Z)",
                 "Edit > Add Subscription… (Ctrl+N)", "Edit > Edit Subscription… (Return)",
                 "Edit > Details… (Ctrl+I)", "Edit > Delete Subscription (Del)", "Edit > Mark as Paid (Ctrl+M)", "Edit > Find… (Ctrl+F)", "View > Show All (Ctrl+1)",
                 "View > Due Next Month (Ctrl+2)", "View > Due This Month (Ctrl+3)", "View > Sort By", "View > Mark Due Within",
                 "View > Spending… (Ctrl+G)", "Help > User Guide (F1)", "Help > About Vantrell Subscriptions"}));
    // Exclusive means that checking one view unchecks the one before it.
    QVERIFY(fixture->window->Actions().views->isExclusive());
    // A row's context menu offers what the row can do.
    QCOMPARE(fixture->window->listBox_subs->contextMenuPolicy(), Qt::ActionsContextMenu);
    // Pointers are compared, so the list must carry the very actions that Actions() hands out, in
    // this order, and not copies with the same text.
    QCOMPARE(fixture->window->listBox_subs->actions(),
             (QList<QAction*>{fixture->window->Actions().edit, fixture->window->Actions().details,
                              fixture->window->Actions().markPaid,
                              fixture->window->Actions().remove}));
}

void TestKeyboard::buttonsNameTheirShortcuts()
{
    // The button btnSave goes with Ctrl+Shift+S, the shortcut of Save Data…, and not with the
    // plain Ctrl+S of Save.
    const QList<std::pair<CustomButton*, QString>> buttons{
        {fixture->window->btnLoad, "Ctrl+O"},       {fixture->window->btnSave, "Ctrl+Shift+S"},
        {fixture->window->button_addSub, "Ctrl+N"}, {fixture->window->button_editSub, "Return"},
        {fixture->window->button_removeSub, "Del"}, {fixture->window->btnSaveToExcel, "Ctrl+E"},
        {fixture->window->btnPrint, "Ctrl+P"},      {fixture->window->btnPDF, "Ctrl+Shift+E"}};
    // The expected ending is built as native text, which differs between platforms (macOS shows
    // symbols for the modifiers), so the tooltip has to be in native form too. The tooltip is
    // printed on failure.
    for (const auto& [button, shortcut] : buttons)
        QVERIFY2(button->toolTip().endsWith(" (" + QKeySequence(shortcut).toString(QKeySequence::NativeText) + ")"),
                 qPrintable(button->toolTip()));
}

void TestKeyboard::focusStartsInTheListAndTabGoesRound()
{
    showActive();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(fixture->window->listBox_subs));
    // The stops after the list, in Tab order. The fifth Tab has to come back to the list, so
    // another widget that takes part in the Tab order, such as a button, would break the round.
    const QList<QWidget*> round{fixture->window->popRecordsShowing, fixture->window->txtStillDue,
                                fixture->window->txtDueNext, fixture->window->findField,
                                fixture->window->listBox_subs};
    for (QWidget* next : round) {
        // The key goes to whatever holds the focus at that moment, as the focus moves on with each
        // pass.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

// A list that takes the focus gets a current row: that is the row the keys act on, selected.
void TestKeyboard::rowKeysActOnTheRowWithTheFocusFrame()
{
    WindowRecords::Adopt(*fixture->window, {Record({"First"}), Record({"Second"})});
    showActive();
    // The find field is the stop just before the list, so a single Tab brings the focus in by
    // keyboard, with no click that would select a row.
    fixture->window->findField->setFocus();
    QTRY_VERIFY(fixture->window->findField->hasFocus());
    QTest::keyClick(fixture->window->findField, Qt::Key_Tab);
    QTRY_VERIFY(fixture->window->listBox_subs->hasFocus());
    const int framed = fixture->window->listBox_subs->currentIndex().row();
    QCOMPARE(framed, 0);
    // Qt keeps the current row, which carries the focus frame, apart from the selection. If only
    // the frame were set, the user would see one row marked while the keys found none selected.
    QCOMPARE(fixture->window->listBox_subs->SelectedRowIndex(), framed);
    QTest::keyClick(fixture->window->listBox_subs, Qt::Key_Delete);
    QCOMPARE(WindowRecords::ShownNames(*fixture->window), QStringList{"Second"});
    // The row goes at once, with no message shown.
    QVERIFY(fixture->prompts.messages.isEmpty());
}

// View > Sort By, opened as the keyboard opens it, shows and sets what a header click does.
void TestKeyboard::sortByMenuSortsAsTheHeaderDoes()
{
    // The costs tell sorting by amount from sorting by text: as text $10.00 comes before $3.00,
    // while by amount the order is gamma 1, beta 3, Alpha 10.
    WindowRecords::Adopt(*fixture->window, {Record({"beta", "", "", "", "$3.00"}), Record({"Alpha", "", "", "", "$10.00"}),
                                            Record({"gamma", "", "", "", "$1.00"})});
    // Stays null when either title is not found, which the check below reports. The menu's title
    // is compared with its ampersand, the item's without one.
    QMenu* sortBy = nullptr;
    for (QAction* menu : fixture->window->menuBar->actions())
        if (menu->menu() && menu->text() == "&View")
            for (QAction* item : menu->menu()->actions())
                if (item->text() == "Sort By")
                    sortBy = item->menu();
    QVERIFY(sortBy);
    // Sends aboutToShow first, as opening the menu would, so that entries brought up to date at
    // that moment are current before one is picked. Returns false when no entry has the text, so a
    // renamed entry fails the test instead of being passed over.
    auto choose = [sortBy](const QString& text) {
        emit sortBy->aboutToShow();
        for (QAction* item : sortBy->actions())
            if (item->text() == text) {
                item->trigger();
                return true;
            }
        return false;
    };
    // The checked entries in menu order, so the column comes before the direction.
    auto checked = [sortBy] {
        emit sortBy->aboutToShow();
        QStringList texts;
        for (QAction* item : sortBy->actions())
            if (item->isChecked())
                texts << item->text();
        return texts;
    };
    QCOMPARE(checked(), QStringList{"Ascending"});  // nothing sorted yet
    QVERIFY(choose("Cost"));
    QCOMPARE(WindowRecords::ShownNames(*fixture->window), (QStringList{"gamma", "beta", "Alpha"}));
    // Changes the direction and keeps the column: still by cost, now 10, 3, 1.
    QVERIFY(choose("Descending"));
    QCOMPARE(WindowRecords::ShownNames(*fixture->window), (QStringList{"Alpha", "beta", "gamma"}));
    QCOMPARE(checked(), (QStringList{"Cost", "Descending"}));
    // A header click shows in the menu.
    fixture->window->listBox_subs->sortByColumn(0, Qt::AscendingOrder);
    QCOMPARE(checked(), (QStringList{"Name", "Ascending"}));
    QCOMPARE(WindowRecords::ShownNames(*fixture->window), (QStringList{"Alpha", "beta", "gamma"}));
}

// The first word of the question tells the test how to prepare and what to check: open, save with
// the name of the file type, printer, or view with the index expected in the pop-up. Ctrl+S stands
// beside Ctrl+Shift+S with the same question because a new window has no file to save to yet.
void TestKeyboard::shortcutsReachEveryCommand_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("question");  // what the command asks first
    QTest::newRow("load") << QKeySequence("Ctrl+O") << "open";
    QTest::newRow("save, no file yet") << QKeySequence("Ctrl+S") << "save RoVivezuvazore Data";
    QTest::newRow("save data") << QKeySequence("Ctrl+Shift+S") << "save RoVivezuvazore Data";
    QTest::newRow("excel") << QKeySequence("Ctrl+E") << "save Excel";
    QTest::newRow("pdf") << QKeySequence("Ctrl+Shift+E") << "save PDF";
    QTest::newRow("print") << QKeySequence("Ctrl+P") << "printer";
    QTest::newRow("due next month") << QKeySequence("Ctrl+2") << "view 1";
    QTest::newRow("due this month") << QKeySequence("Ctrl+3") << "view 2";
}

void TestKeyboard::shortcutsReachEveryCommand()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, question);
    showActive();
    // An empty name or a false is the answer of a user who cancels, so the command gets as far as
    // its question and then stops.
    if (question == "open")
        fixture->prompts.openFileNames.enqueue(QString());
    if (question.startsWith("save"))
        fixture->prompts.saveFileNames.enqueue(QString());
    if (question == "printer")
        fixture->prompts.printerChoices.enqueue(false);
    QTest::keySequence(fixture->window.get(), keys);
    // A queue that has been emptied shows that the command asked its question; had the shortcut
    // not arrived, the answer would still be waiting there.
    if (question == "open")
        QVERIFY(fixture->prompts.openFileNames.isEmpty());
    else if (question.startsWith("save"))
        QCOMPARE("save " + fixture->prompts.fileTypes.value(0).name, question);
    else if (question == "printer")
        QVERIFY(fixture->prompts.printerChoices.isEmpty());
    else
        QCOMPARE("view " + QString::number(fixture->window->popRecordsShowing->currentIndex()), question);
}

void TestKeyboard::rowKeysEditAndDelete()
{
    WindowRecords::Adopt(*fixture->window, {Record({"Alpha"}), Record({"Beta"}), Record({"Gamma"})});
    showActive();
    fixture->window->listBox_subs->setFocus();
    // Row 1 is Beta. The middle row is used so that acting on the first or the last row by mistake
    // would show.
    fixture->window->listBox_subs->SelectRow(1);
    QString edited;
    // Capturing by reference works because the dialog opens and closes within the key click below,
    // while edited still exists. The cast is not checked: it relies on Return opening the edit
    // dialog.
    ModalDriver::WhenModalOpens([&](QDialog& dialog) {
        typeOnlyOnceActive(dialog);
        edited = static_cast<windowEditSub&>(dialog).input_name->text();
        dialog.reject();
    });
    QTest::keyClick(fixture->window->listBox_subs, Qt::Key_Return);
    QCOMPARE(edited, QString("Beta"));

    // The dialog was cancelled, so Beta is still there and still selected; only the focus has to
    // be brought back before Delete.
    focusList();
    QTest::keyClick(fixture->window->listBox_subs, Qt::Key_Delete);
    QCOMPARE(WindowRecords::ShownNames(*fixture->window), (QStringList{"Alpha", "Gamma"}));
    // Delete in the pop-up is not a row's Delete.
    fixture->window->popRecordsShowing->setFocus();
    // The list must stay as it was, though a row can still be selected there: the key counts only
    // while the list has the focus.
    QTest::keyClick(fixture->window->popRecordsShowing, Qt::Key_Delete);
    QCOMPARE(WindowRecords::ShownNames(*fixture->window), (QStringList{"Alpha", "Gamma"}));
}

// Makes three changes in turn, adding Gamma, renaming Alpha and deleting Beta, then takes them
// back in reverse order and redoes one.
void TestKeyboard::undoAndRedoTakeBackEachChange()
{
    WindowRecords::Adopt(*fixture->window,
                         {Record({"Alpha", "Bill", "", "", "$1.00", "Monthly", "", "03/20/2024", "Yes"}),
                          Record({"Beta", "Bill", "", "", "$2.00", "Monthly", "", "03/21/2024", "Yes"})});
    showActive();
    // Adopting records is no step to undo, so the history starts empty.
    QVERIFY(!fixture->window->Actions().undo->isEnabled());

    ModalDriver::WhenModalOpens([](QDialog& dialog) {
        typeOnlyOnceActive(dialog);
        auto& adding = static_cast<windowAddSub&>(dialog);
        QTest::keyClicks(adding.input_name, "Gamma");
        // Return in the name field accepts the dialog, as the default button would.
        QTest::keyClick(adding.input_name, Qt::Key_Return);
    });
    fixture->window->button_addSub->click();
    fixture->window->listBox_subs->SelectRow(0);
    ModalDriver::WhenModalOpens([](QDialog& dialog) {
        typeOnlyOnceActive(dialog);
        auto& editing = static_cast<windowEditSub&>(dialog);
        editing.input_name->setText("Alpha Plus");
        QTest::keyClick(editing.input_name, Qt::Key_Return);
    });
    focusList();
    QTest::keyClick(fixture->window->listBox_subs, Qt::Key_Return);
    // The rows are now Alpha Plus, Beta, Gamma, so row 1 is Beta.
    fixture->window->listBox_subs->SelectRow(1);
    focusList();
    QTest::keyClick(fixture->window->listBox_subs, Qt::Key_Delete);
    QCOMPARE(WindowRecords::ShownNames(*fixture->window), (QStringList{"Alpha Plus", "Gamma"}));
    // Beta's $2.00 has left the total, and Gamma, added with a name only, adds nothing to Alpha's
    // $1.00.
    QCOMPARE(fixture->window->txtStillDue->text(), QString("$1.00"));

    // What the list shows after each Ctrl+Z: Beta returns to its old place between the others,
    // then Alpha gets its old name back, then Gamma goes.
    const QStringList undone[] = {{"Alpha Plus", "Beta", "Gamma"}, {"Alpha", "Beta", "Gamma"}, {"Alpha", "Beta"}};
    focusList();
    for (const QStringList& expected : undone) {
        QTest::keySequence(fixture->window.get(), QKeySequence("Ctrl+Z"));
        QCOMPARE(WindowRecords::ShownNames(*fixture->window), expected);
    }
    // Three undos use up the history, so each dialog and the deletion made exactly one step.
    QVERIFY(!fixture->window->Actions().undo->isEnabled());
    QCOMPARE(fixture->window->txtStillDue->text(), QString("$3.00"));  // the totals follow
    // Redo starts with the change undone last, the adding of Gamma.
    QTest::keySequence(fixture->window.get(), QKeySequence("Ctrl+Shift+Z"));
    QCOMPARE(WindowRecords::ShownNames(*fixture->window), (QStringList{"Alpha", "Beta", "Gamma"}));
    QVERIFY(fixture->window->Book().UpdatedData());
}

void TestKeyboard::recentFilesOpenAndClear()
{
    TestFiles::Write(fixture->FilePath("first.msd"), "First\n");
    TestFiles::Write(fixture->FilePath("second.msd"), "Second\n");
    fixture->window->LoadSubsFromCommandLine(fixture->FilePath("first.msd"));
    fixture->window->LoadSubsFromCommandLine(fixture->FilePath("second.msd"));
    auto* recent = fixture->window->findChild<RecentFiles*>();
    QVERIFY(recent);
    QCOMPARE(recent->Files(), (QStringList{fixture->FilePath("second.msd"), fixture->FilePath("first.msd")}));
    // The newest entry first, numbered for the keyboard; choosing one opens it.
    const QList<QAction*> entries = recent->actions();
    // Index 1 is the older file, first.msd. The ampersand makes the digit 2 its mnemonic.
    QVERIFY(entries.at(1)->text().startsWith("&2 "));
    entries.at(1)->trigger();
    QCOMPARE(WindowRecords::ShownNames(*fixture->window), QStringList{"First"});
    // Opening an entry moves it to the front.
    QCOMPARE(recent->Files().constFirst(), fixture->FilePath("first.msd"));

    // The actions are fetched again because the list in entries was taken before the order
    // changed.
    recent->actions().constLast()->trigger();  // Clear
    QVERIFY(recent->Files().isEmpty());
    // An empty list keeps one disabled entry.
    QCOMPARE(recent->actions().size(), 1);
    QVERIFY(!recent->actions().constFirst()->isEnabled());
}

void TestKeyboard::droppedFileLoadsAfterTheQuestion()
{
    TestFiles::Write(fixture->FilePath("dropped.msd"), "Dropped\n");
    // An unsaved record makes the window ask before it replaces the data.
    WindowRecords::AddUnsaved(*fixture->window, Record({"Unsaved"}));
    showActive();
    // Both events hold only a pointer to this object, so it has to outlive them.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(fixture->FilePath("dropped.msd"))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once, so the answer can be read on the next line. Qt offers a drop
    // only to a widget that accepted the drag, which is why this is checked first.
    QApplication::sendEvent(fixture->window.get(), &enter);
    QVERIFY(enter.isAccepted());
    fixture->prompts.unsavedChoices.enqueue(Prompts::UnsavedChoice::Discard);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(fixture->window.get(), &drop);
    QCOMPARE(fixture->prompts.unsavedQuestions, 1);
    QCOMPARE(WindowRecords::ShownNames(*fixture->window), QStringList{"Dropped"});
}

void TestKeyboard::escapeClosesTheSideWindows_data()
{
    // A part of the title, by which the test finds the window once it is open.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("About, Escape") << "About" << QKeySequence(Qt::Key_Escape);
    QTest::newRow("preview, Escape") << "PDF View" << QKeySequence(Qt::Key_Escape);
    QTest::newRow("preview, Ctrl+W") << "PDF View" << QKeySequence("Ctrl+W");
    QTest::newRow("spending, Escape") << "Spending" << QKeySequence(Qt::Key_Escape);
    QTest::newRow("spending, Ctrl+W") << "Spending" << QKeySequence("Ctrl+W");
}

void TestKeyboard::escapeClosesTheSideWindows()
{
    QFETCH(QString, window);
    QFETCH(QKeySequence, keys);
    WindowRecords::Adopt(*fixture->window, {Record({"Alpha"})});
    if (window == "About") {
        fixture->window->Actions().about->trigger();
    } else if (window == "Spending") {
        fixture->window->Actions().spending->trigger();
    } else {
        // The export asks where to save, so the name has to be queued before the trigger.
        fixture->prompts.saveFileNames.enqueue(fixture->FilePath("report.pdf"));
        fixture->window->Actions().exportToPdf->trigger();
    }
    QPointer<QWidget> opened;  // the preview goes away when closed
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->windowTitle().contains(window))
            opened = top;
    QVERIFY(opened);
    opened->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(opened));
    QTest::keySequence(opened, keys);
    // Closed may mean deleted or only hidden. The pointer is tested first, since it becomes null
    // when the window is deleted.
    QTRY_VERIFY(!opened || !opened->isVisible());
}

// Supplies main with a QApplication. The moc file is included below because the Q_OBJECT class is
// declared in a source file and not in a header.
QTEST_MAIN(TestKeyboard)
#include "tst_Keyboard.moc"
