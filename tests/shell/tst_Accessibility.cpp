/*
 * Opens the main window and the windows reached from it, and audits each for names, labels and Tab
 * order. Each test starts from a fresh fixture with two records. open() turns a row's name into a
 * shown, active window: three dialogs are built here and owned by dialog, and the others are
 * raised through the program's own actions and then found by title. Because of that search,
 * cleanup() has to hide what a test left open before the next one runs.
 */
#include "AccessibilityAudit.h"
#include "DateControl.h"
#include "FindField.h"
#include "WindowFixture.h"
#include "WindowRecords.h"
#include "winLicense.h"
#include "windowAddSub.h"
#include "windowDetails.h"
#include "windowEditSub.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <memory>
#include <optional>

using WindowRecords::Record;

// Every window the program opens, as a screen reader and a keyboard user meet it: each
// control that takes the focus has a name, a name that is only its value has a label tied to
// it, and Tab reaches every control that takes the focus.
class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyWindowPassesTheAudit_data();
    void everyWindowPassesTheAudit();
    void aDateFieldWithoutItsNameIsFound();
    void dateFieldsAreNamedByTheirLabels();
    void theViewPopUpIsTiedToItsLabel();
    void findIsReachedByObjectNavigation();

private:
    // Opens the window the row names, shown and active; the main window itself for "main".
    QWidget* open(const QString& name);
    // The checks inside return from this function alone, so a caller carries on after a failure,
    // although the test is already marked as failed.
    void showActive(QWidget& window);

    std::optional<WindowFixture<>> fixture;
    std::unique_ptr<QWidget> dialog;
};

void TestAccessibility::init()
{
    fixture.emplace(LocalDateTime{{2026, 12, 14}, 10 * 3600});
    WindowRecords::Adopt(*fixture->window,
                         {Record({"Netflix", "Streaming", "Browser", "Credit Card", "$15.49", "Monthly", "11/18/2026",
                                  "12/18/2026", "No"}),
                          Record({"Rent", "Bill", "", "Bank Account", "$900.00", "Monthly", "11/28/2026", "12/28/2026",
                                  "Yes"})});
}

void TestAccessibility::cleanup()
{
    dialog.reset();
    // Windows raised through the actions are not owned by this class. One left visible could match
    // the title that a later open() looks for.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != fixture->window.get())
            top->hide();
    fixture.reset();
}

void TestAccessibility::showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // A window opened from another may wait for the other to give the keyboard up.
    QTRY_COMPARE(QApplication::activeWindow(), &window);
}

// Gives null when no visible window has the name in its title; the calling test reports that as a
// window that did not open.
QWidget* TestAccessibility::open(const QString& name)
{
    windowMain& main = *fixture->window;
    const QDate today(2026, 12, 14);
    // init() has adopted two records, so there is a first one here: the Netflix row.
    const SubscriptionRecord& stored = *main.Book().SubsMasterData().front();
    const auto quiet = [](const QString&) {};
    if (name == "Add")
        dialog = std::make_unique<windowAddSub>(today, quiet);
    else if (name == "Edit")
        dialog = std::make_unique<windowEditSub>(stored, today, quiet);
    else if (name == "Details")
        dialog = std::make_unique<windowDetails>(stored, today, quiet, [](const QUrl&) {});
    if (dialog) {
        showActive(*dialog);
        return dialog.get();
    }
    // The remaining windows are opened from the main one, so it is shown and active before any
    // action is triggered.
    showActive(main);
    if (name == "main")
        return &main;
    if (name == "Spending") {
        main.Actions().spending->trigger();
    } else if (name == "About") {
        main.Actions().about->trigger();
    } else if (name == "License Agreement") {
        winLicense::Open();
    } else {
        // The export asks for a file name while trigger() runs, so the answer has to be queued
        // beforehand.
        fixture->prompts.saveFileNames.enqueue(fixture->FilePath("report.pdf"));
        main.Actions().exportToPdf->trigger();
    }
    for (QWidget* top : QApplication::topLevelWidgets()) {
        // The name only has to be part of the title, so a title that also holds a file name still
        // matches. The main window is passed over, because its title might contain the word too.
        if (top != &main && top->isVisible() && top->windowTitle().contains(name)) {
            showActive(*top);
            return top;
        }
    }
    return nullptr;
}

void TestAccessibility::everyWindowPassesTheAudit_data()
{
    QTest::addColumn<QString>("window");
    // Each name does three jobs: it labels the row, selects the branch in open() and is the text
    // searched for in window titles.
    for (const char* window : {"main", "Add", "Edit", "Details", "Spending", "About", "License Agreement", "PDF View"})
        QTest::newRow(window) << window;
}

void TestAccessibility::everyWindowPassesTheAudit()
{
    QFETCH(QString, window);
    QWidget* opened = open(window);
    QVERIFY2(opened, qPrintable(window + " did not open"));
    const QStringList faults = AuditAccessibility(*opened);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// The audit itself: the fault a screen reader user met, put back into one date field.
void TestAccessibility::aDateFieldWithoutItsNameIsFound()
{
    windowAddSub added(QDate(2026, 12, 14), [](const QString&) {});
    // A field can take its name from its label or from its own accessible name. Both are removed,
    // since either one left in place could still name it.
    added.label_purchaseDate->setBuddy(nullptr);
    added.input_purchaseDate->setAccessibleName(QString());
    showActive(added);
    const QStringList faults = AuditAccessibility(added);
    // Exactly one fault means that the audit finds the damaged field and has no complaint about
    // the rest of the dialog.
    QCOMPARE(faults.size(), 1);
    QVERIFY2(faults.constFirst().contains("DateControl"), qPrintable(faults.constFirst()));
}

void TestAccessibility::dateFieldsAreNamedByTheirLabels()
{
    windowAddSub added(QDate(2026, 12, 14), [](const QString&) {});
    showActive(added);
    const std::pair<DateControl*, QLabel*> fields[] = {{added.input_purchaseDate, added.label_purchaseDate},
                                                        {added.input_autoRenews, added.label_autoRenews}};
    for (const auto& [field, label] : fields) {
        field->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));  // the part that takes the focus
        QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
        // The spoken name is the label's text without its last character.
        QCOMPARE(focused->text(QAccessible::Name), label->text().chopped(1));
        const auto labels = focused->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        // The relation must lead to this very label object; another label with the same text would
        // not do.
        QCOMPARE(labels.constFirst().first->object(), label);
    }
}

void TestAccessibility::theViewPopUpIsTiedToItsLabel()
{
    QAccessibleInterface* popUp = QAccessible::queryAccessibleInterface(fixture->window->popRecordsShowing);
    const auto labels = popUp->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.constFirst().first->text(QAccessible::Name), QString("Records showing:"));
}

void TestAccessibility::findIsReachedByObjectNavigation()
{
    showActive(*fixture->window);
    const QList<QWidget*> controls = AccessibleControls(*fixture->window);
    QVERIFY(controls.contains(fixture->window->findField));
    QVERIFY(controls.contains(fixture->window->listBox_subs));
    QAccessibleInterface* find = QAccessible::queryAccessibleInterface(fixture->window->findField);
    QVERIFY(find->parent());
    // indexOfChild() answers -1 when the parent does not list the field. A screen reader walking
    // down from the window would then never arrive at it, even though the field knows its parent.
    QVERIFY(find->parent()->indexOfChild(find) >= 0);
}

QTEST_MAIN(TestAccessibility)
#include "tst_Accessibility.moc"
