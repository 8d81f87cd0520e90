#include "../support/TestFiles.h"
#include "CustomButton.h"
#include "FixedClock.h"
#include "ModalDriver.h"
#include "RecentFiles.h"
#include "ScriptedPrompts.h"
#include "WindowRecords.h"
#include "windowAddSub.h"
#include "windowEditSub.h"
#include "windowMain.h"

#include <QAction>
#include <QActionGroup>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using WindowRecords::Record;

namespace {

// Keys sent while a just-opened dialog is not yet active would reach the window's own
// shortcuts (Return opening a second edit dialog); a busy machine activates it late.
void typeOnlyOnceActive(QDialog& dialog)
{
    if (!QTest::qWaitForWindowActive(&dialog))
        QTest::qFail("the dialog never became active", __FILE__, __LINE__);
}

// The menus as a user reads them: each item's text and shortcut, in order.
QStringList menuItems(QMenuBar* bar)
{
    QStringList items;
    for (QAction* menu : bar->actions()) {
        for (QAction* item : menu->menu()->actions()) {
            if (item->isSeparator())
                continue;
            const QString shortcut = item->shortcut().toString();
            items.append(menu->text().remove('&') + " > " + item->text() + (shortcut.isEmpty() ? "" : " (" + shortcut + ")"));
        }
    }
    return items;
}

QStringList names(const windowMain& window)
{
    QStringList list;
    for (int row = 0; row < window.listBox_subs->RowCount(); ++row)
        list.append(window.listBox_subs->CellText(row, 0));
    return list;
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
    void shortcutsReachEveryCommand_data();
    void shortcutsReachEveryCommand();
    void rowKeysEditAndDelete();
    void undoAndRedoTakeBackEachChange();
    void recentFilesOpenAndClear();
    void droppedFileLoadsAfterTheQuestion();
    void escapeClosesTheSideWindows_data();
    void escapeClosesTheSideWindows();

private:
    QString path(const QString& name) const { return directory->filePath(name); }
    void showActive();
    // Gives the list the keyboard, as after a click on it.
    void focusList();

    FixedClock clock{{{2024, 3, 10}, 14 * 3600}};
    ScriptedPrompts prompts;
    windowMain* window = nullptr;
    std::unique_ptr<QTemporaryDir> directory;
};

void TestKeyboard::init()
{
    QSettings().clear();
    prompts = ScriptedPrompts();
    directory = std::make_unique<QTemporaryDir>();
    window = new windowMain(clock, prompts);
}

void TestKeyboard::cleanup()
{
    delete window;
    directory.reset();
}

void TestKeyboard::showActive()
{
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void TestKeyboard::focusList()
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    window->listBox_subs->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window->listBox_subs));
}

void TestKeyboard::menusNameTheirShortcuts()
{
    QCOMPARE(menuItems(window->menuBar), (QStringList{
                 "File > Load Data… (Ctrl+O)", "File > Open Recent", "File > Save Data… (Ctrl+S)",
                 "File > Export To Excel… (Ctrl+E)", "File > Export to PDF… (Ctrl+Shift+E)", "File > Export Calendar…",
                 "File > Export CSV…", "File > Import CSV…", "File > Print… (Ctrl+P)", "File > Remind Me at Login",
                 "File > Quit (Ctrl+Q)", "Edit > Undo (Ctrl+Z)", "Edit > Redo (Ctrl+Shift+Z)",
                 "Edit > Add Subscription… (Ctrl+N)", "Edit > Edit Subscription… (Return)",
                 "Edit > Delete Subscription (Del)", "Edit > Mark as Paid (Ctrl+M)", "View > Show All (Ctrl+1)",
                 "View > Due Next Month (Ctrl+2)", "View > Due This Month (Ctrl+3)", "View > Mark Due Within",
                 "View > Spending… (Ctrl+G)", "Help > User Guide (F1)", "Help > About Vantrell Subscriptions"}));
    QVERIFY(window->Actions().views->isExclusive());
    // A row's context menu offers what the row can do.
    QCOMPARE(window->listBox_subs->contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(window->listBox_subs->actions(),
             (QList<QAction*>{window->Actions().edit, window->Actions().markPaid, window->Actions().remove}));
}

void TestKeyboard::buttonsNameTheirShortcuts()
{
    const QList<std::pair<CustomButton*, QString>> buttons{
        {window->btnLoad, "Ctrl+O"}, {window->btnSave, "Ctrl+S"},          {window->button_addSub, "Ctrl+N"},
        {window->button_editSub, "Return"}, {window->button_removeSub, "Del"}, {window->btnSaveToExcel, "Ctrl+E"},
        {window->btnPrint, "Ctrl+P"}, {window->btnPDF, "Ctrl+Shift+E"}};
    for (const auto& [button, shortcut] : buttons)
        QVERIFY2(button->toolTip().contains(QKeySequence(shortcut).toString(QKeySequence::NativeText)),
                 qPrintable(button->toolTip()));
}

void TestKeyboard::focusStartsInTheListAndTabGoesRound()
{
    showActive();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window->listBox_subs));
    const QList<QWidget*> round{window->popRecordsShowing, window->txtStillDue, window->txtDueNext,
                                window->listBox_subs};
    for (QWidget* next : round) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void TestKeyboard::shortcutsReachEveryCommand_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("question");  // what the command asks first
    QTest::newRow("load") << QKeySequence("Ctrl+O") << "open";
    QTest::newRow("save") << QKeySequence("Ctrl+S") << "save RoVivezuvazore Data";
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
    if (question == "open")
        prompts.openFileNames.enqueue(QString());
    if (question.startsWith("save"))
        prompts.saveFileNames.enqueue(QString());
    if (question == "printer")
        prompts.printerChoices.enqueue(false);
    QTest::keySequence(window, keys);
    if (question == "open")
        QVERIFY(prompts.openFileNames.isEmpty());
    else if (question.startsWith("save"))
        QCOMPARE("save " + prompts.fileTypes.value(0).name, question);
    else if (question == "printer")
        QVERIFY(prompts.printerChoices.isEmpty());
    else
        QCOMPARE("view " + QString::number(window->popRecordsShowing->currentIndex()), question);
}

void TestKeyboard::rowKeysEditAndDelete()
{
    WindowRecords::Adopt(*window, {Record({"Alpha"}), Record({"Beta"}), Record({"Gamma"})});
    showActive();
    window->listBox_subs->setFocus();
    window->listBox_subs->SelectRow(1);
    QString edited;
    ModalDriver::WhenModalOpens([&](QDialog& dialog) {
        typeOnlyOnceActive(dialog);
        edited = static_cast<windowEditSub&>(dialog).input_name->text();
        dialog.reject();
    });
    QTest::keyClick(window->listBox_subs, Qt::Key_Return);
    QCOMPARE(edited, QString("Beta"));

    focusList();
    QTest::keyClick(window->listBox_subs, Qt::Key_Delete);
    QCOMPARE(names(*window), (QStringList{"Alpha", "Gamma"}));
    // Delete in the pop-up is not a row's Delete.
    window->popRecordsShowing->setFocus();
    QTest::keyClick(window->popRecordsShowing, Qt::Key_Delete);
    QCOMPARE(names(*window), (QStringList{"Alpha", "Gamma"}));
}

void TestKeyboard::undoAndRedoTakeBackEachChange()
{
    WindowRecords::Adopt(*window, {Record({"Alpha", "Bill", "", "", "$1.00", "Monthly", "", "03/20/2024", "Yes"}),
                                   Record({"Beta", "Bill", "", "", "$2.00", "Monthly", "", "03/21/2024", "Yes"})});
    showActive();
    QVERIFY(!window->Actions().undo->isEnabled());

    ModalDriver::WhenModalOpens([](QDialog& dialog) {
        typeOnlyOnceActive(dialog);
        auto& adding = static_cast<windowAddSub&>(dialog);
        QTest::keyClicks(adding.input_name, "Gamma");
        QTest::keyClick(adding.input_name, Qt::Key_Return);
    });
    window->button_addSub->click();
    window->listBox_subs->SelectRow(0);
    ModalDriver::WhenModalOpens([](QDialog& dialog) {
        typeOnlyOnceActive(dialog);
        auto& editing = static_cast<windowEditSub&>(dialog);
        editing.input_name->setText("Alpha Plus");
        QTest::keyClick(editing.input_name, Qt::Key_Return);
    });
    focusList();
    QTest::keyClick(window->listBox_subs, Qt::Key_Return);
    window->listBox_subs->SelectRow(1);
    focusList();
    QTest::keyClick(window->listBox_subs, Qt::Key_Delete);
    QCOMPARE(names(*window), (QStringList{"Alpha Plus", "Gamma"}));
    QCOMPARE(window->txtStillDue->text(), QString("$1.00"));

    const QStringList undone[] = {{"Alpha Plus", "Beta", "Gamma"}, {"Alpha", "Beta", "Gamma"}, {"Alpha", "Beta"}};
    focusList();
    for (const QStringList& expected : undone) {
        QTest::keySequence(window, QKeySequence("Ctrl+Z"));
        QCOMPARE(names(*window), expected);
    }
    QVERIFY(!window->Actions().undo->isEnabled());
    QCOMPARE(window->txtStillDue->text(), QString("$3.00"));  // the totals follow
    QTest::keySequence(window, QKeySequence("Ctrl+Shift+Z"));
    QCOMPARE(names(*window), (QStringList{"Alpha", "Beta", "Gamma"}));
    QVERIFY(window->Book().UpdatedData());
}

void TestKeyboard::recentFilesOpenAndClear()
{
    TestFiles::Write(path("first.msd"), "First\n");
    TestFiles::Write(path("second.msd"), "Second\n");
    window->LoadSubsFromCommandLine(path("first.msd"));
    window->LoadSubsFromCommandLine(path("second.msd"));
    auto* recent = window->findChild<RecentFiles*>();
    QVERIFY(recent);
    QCOMPARE(recent->Files(), (QStringList{path("second.msd"), path("first.msd")}));
    // The newest entry first, numbered for the keyboard; choosing one opens it.
    const QList<QAction*> entries = recent->actions();
    QVERIFY(entries.at(1)->text().startsWith("&2 "));
    entries.at(1)->trigger();
    QCOMPARE(names(*window), QStringList{"First"});
    QCOMPARE(recent->Files().constFirst(), path("first.msd"));

    recent->actions().constLast()->trigger();  // Clear
    QVERIFY(recent->Files().isEmpty());
    QCOMPARE(recent->actions().size(), 1);
    QVERIFY(!recent->actions().constFirst()->isEnabled());
}

void TestKeyboard::droppedFileLoadsAfterTheQuestion()
{
    TestFiles::Write(path("dropped.msd"), "Dropped\n");
    WindowRecords::AddUnsaved(*window, Record({"Unsaved"}));
    showActive();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path("dropped.msd"))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    QVERIFY(enter.isAccepted());
    prompts.unsavedChoices.enqueue(Prompts::UnsavedChoice::Discard);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    QCOMPARE(prompts.unsavedQuestions, 1);
    QCOMPARE(names(*window), QStringList{"Dropped"});
}

void TestKeyboard::escapeClosesTheSideWindows_data()
{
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
    WindowRecords::Adopt(*this->window, {Record({"Alpha"})});
    if (window == "About") {
        this->window->Actions().about->trigger();
    } else if (window == "Spending") {
        this->window->Actions().spending->trigger();
    } else {
        prompts.saveFileNames.enqueue(path("report.pdf"));
        this->window->Actions().exportToPdf->trigger();
    }
    QPointer<QWidget> opened;  // the preview goes away when closed
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->windowTitle().contains(window))
            opened = top;
    QVERIFY(opened);
    opened->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(opened));
    QTest::keySequence(opened, keys);
    QTRY_VERIFY(!opened || !opened->isVisible());
}

QTEST_MAIN(TestKeyboard)
#include "tst_Keyboard.moc"
